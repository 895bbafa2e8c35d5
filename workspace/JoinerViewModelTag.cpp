#include "platform/services/FileDialogs.h"
#include "platform/tags/OutputTagReader.h"
#include "workspace/JoinerViewModel.h"

namespace Corvane::Tessellon::Presentation {

void JoinerViewModel::SetAutoTag(bool value) {
    SetProperty(QStringLiteral("AutoTag"), autoTag_, value);
}

void JoinerViewModel::SetTitle(const QString& value) {
    SetProperty(QStringLiteral("Title"), title_, value);
}

void JoinerViewModel::SetArtist(const QString& value) {
    SetProperty(QStringLiteral("Artist"), artist_, value);
}

void JoinerViewModel::SetAlbum(const QString& value) {
    SetProperty(QStringLiteral("Album"), album_, value);
}

void JoinerViewModel::SetYear(quint32 value) {
    SetProperty(QStringLiteral("Year"), year_, value);
}

void JoinerViewModel::SetTrack(quint32 value) {
    SetProperty(QStringLiteral("Track"), track_, value);
}

void JoinerViewModel::SetGenre(const QString& value) {
    SetProperty(QStringLiteral("Genre"), genre_, value);
}

// Null (no text) and empty differ here: a comment that was never set is no text.
void JoinerViewModel::SetComment(const QString& value) {
    if (comment_ == value && comment_.isNull() == value.isNull())
        return;
    comment_ = value;
    NotifyPropertyChanged(QStringLiteral("Comment"));
}

void JoinerViewModel::ClearTag() {
    SetAutoTag(false);
    SetTitle(QStringLiteral(""));
    SetArtist(QStringLiteral(""));
    SetAlbum(QStringLiteral(""));
    SetYear(0);
    SetTrack(0);
    SetGenre(QStringLiteral(""));
    SetComment(QStringLiteral(""));
}

void JoinerViewModel::CopyTagFrom(const TrackItem& track) {
    SetTitle(track.Title());
    SetArtist(track.Artist());
    SetAlbum(track.Album());
    SetYear(track.Year());
    SetTrack(track.Track());
    SetGenre(track.Genre());
    SetComment(track.Comment());
}

OutputTag JoinerViewModel::CurrentOutputTag() const {
    return {.Title = title_,
            .Artist = artist_,
            .Album = album_,
            .Year = year_,
            .Track = track_,
            .Genre = genre_,
            .Comment = comment_};
}

void JoinerViewModel::CopyTagFromSelectedItem() {
    TrackItem* selected = SelectedItem();
    if (!selected)
        return;
    SetAutoTag(false);
    CopyTagFrom(*selected);
}

void JoinerViewModel::CopyTagFromFile() {
    const QString path = AskOpenFileName(this, FileFilter(), tr("Copy the Tag of a File"));
    if (path.isEmpty())
        return;
    const OutputTag tag = OutputTagReader::Read(path);
    SetAutoTag(false);
    SetTitle(tag.Title);
    SetArtist(tag.Artist);
    SetAlbum(tag.Album);
    SetYear(tag.Year);
    SetTrack(tag.Track);
    SetGenre(tag.Genre);
    SetComment(tag.Comment);
}

Command* JoinerViewModel::CommandClearTag() {
    return LazyCommand(commandClearTag_, [this] {
        return CreateCommand(
            tr("Clear Tag"), [this] { ClearTag(); }, nullptr, CommandDispatchMode::Immediate,
            CommandStateUpdateMode::OnOwnerChange);
    });
}

Command* JoinerViewModel::CommandCopyTagFromSelectedItem() {
    return LazyCommand(commandCopyTagFromSelectedItem_, [this] {
        return CreateCommand(
            tr("Copy Tag from Selected Track"), [this] { CopyTagFromSelectedItem(); },
            [this] { return HasSelectedItem_CanExecute(); });
    });
}

Command* JoinerViewModel::CommandCopyTagFromFile() {
    return LazyCommand(commandCopyTagFromFile_, [this] {
        return CreateCommand(
            tr("Copy Tag from File"), [this] { CopyTagFromFile(); }, nullptr,
            CommandDispatchMode::Immediate, CommandStateUpdateMode::OnOwnerChange);
    });
}

} // namespace Corvane::Tessellon::Presentation
