// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/framework/TextJoin.h"
#include "platform/services/FileDialogs.h"
#include "platform/tags/OutputTagReader.h"
#include "workspace/EditHistory.h"
#include "workspace/JoinerViewModel.h"

#include <QTimer>
#include <utility>

namespace Corvane::Tessellon::Presentation {

void JoinerViewModel::SetAutoTag(bool value) {
    if (SetProperty(QStringLiteral("AutoTag"), autoTag_, value) && value)
        ScheduleFollowUp();
}

// What follows the checked tracks in their shown order, once per turn of the event loop however
// many changes came in it: while the merge takes the first one's tag, the fields show it (what
// will be written); and which tracks a merge would re-encode.
void JoinerViewModel::ScheduleFollowUp() {
    if (std::exchange(followPending_, true))
        return;
    QTimer::singleShot(0, this, [this] {
        followPending_ = false;
        const QList<TrackItem*> checked = SortedCheckedItems();
        // Follows the list: an undo of the list's change brings it back.
        if (autoTag_ && !checked.isEmpty())
            history_->Unrecorded([&] { CopyTagFrom(*checked.front()); });
        CheckConversions(checked);
    });
}

void JoinerViewModel::OnShownOrderChanged() {
    UpdateCommandStates();
    ScheduleFollowUp();
}

void JoinerViewModel::SetTitle(const QString& value) {
    SetProperty(QStringLiteral("Title"), title_, value);
}

// A text that is the same as before keeps the values it shows, whole.
void JoinerViewModel::SetArtist(const QString& value) {
    if (value != artist_)
        performers_ = OutputTag::SplitTyped(value);
    SetProperty(QStringLiteral("Artist"), artist_, value);
}

void JoinerViewModel::SetPerformers(const QStringList& values) {
    performers_ = values;
    SetProperty(QStringLiteral("Artist"), artist_, Join(ListSeparator, values));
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
    if (value != genre_)
        genres_ = OutputTag::SplitTyped(value);
    SetProperty(QStringLiteral("Genre"), genre_, value);
}

void JoinerViewModel::SetGenres(const QStringList& values) {
    genres_ = values;
    SetProperty(QStringLiteral("Genre"), genre_, Join(ListSeparator, values));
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
    SetOutputTag({.Title = track.Title(),
                  .Performers = track.Performers(),
                  .Album = track.Album(),
                  .Year = track.Year(),
                  .Track = track.Track(),
                  .Genres = track.Genres(),
                  .Comment = track.Comment()});
}

void JoinerViewModel::SetOutputTag(const OutputTag& tag) {
    SetTitle(tag.Title);
    SetPerformers(tag.Performers);
    SetAlbum(tag.Album);
    SetYear(tag.Year);
    SetTrack(tag.Track);
    SetGenres(tag.Genres);
    SetComment(tag.Comment);
}

OutputTag JoinerViewModel::CurrentOutputTag() const {
    return {.Title = title_,
            .Performers = performers_,
            .Album = album_,
            .Year = year_,
            .Track = track_,
            .Genres = genres_,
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
    SetOutputTag(tag);
}

Command* JoinerViewModel::CommandClearTag() {
    return LazyCommand(commandClearTag_, [this] {
        return CreateCommand(
            tr("Clear Tag"),
            [this] { history_->Record(tr("Clear the tag"), [this] { ClearTag(); }); }, nullptr,
            CommandDispatchMode::Immediate, CommandStateUpdateMode::OnOwnerChange);
    });
}

Command* JoinerViewModel::CommandCopyTagFromSelectedItem() {
    return LazyCommand(commandCopyTagFromSelectedItem_, [this] {
        return CreateCommand(
            tr("Copy Tag from Selected Track"),
            [this] { history_->Record(tr("Copy the tag"), [this] { CopyTagFromSelectedItem(); }); },
            [this] { return HasSelectedItem_CanExecute(); });
    });
}

Command* JoinerViewModel::CommandCopyTagFromFile() {
    return LazyCommand(commandCopyTagFromFile_, [this] {
        return CreateCommand(
            tr("Copy Tag from File"),
            [this] { history_->Record(tr("Copy the tag"), [this] { CopyTagFromFile(); }); },
            nullptr, CommandDispatchMode::Immediate, CommandStateUpdateMode::OnOwnerChange);
    });
}

} // namespace Corvane::Tessellon::Presentation
