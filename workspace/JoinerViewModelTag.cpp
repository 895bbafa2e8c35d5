#include "platform/framework/Failure.h"
#include "platform/framework/TextJoin.h"
#include "platform/services/FileDialogs.h"
#include "platform/tags/Latin1Text.h"
#include "platform/tags/TagText.h"
#include "workspace/JoinerViewModel.h"

#include <QFileInfo>
#include <QTimer>
#include <taglib/fileref.h>
#include <taglib/tpropertymap.h>
#include <utility>

namespace Corvane::Tessellon::Presentation {

namespace {

QString JoinedList(const TagLib::PropertyMap& properties, const char* key) {
    QStringList texts;
    for (const TagLib::String& text : properties[key])
        texts << ToQString(text);
    return Join(ListSeparator, texts);
}

} // namespace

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
        if (autoTag_ && !checked.isEmpty())
            CopyTagFrom(*checked.front());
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
    InstallLatin1Handlers();
    const TagLib::FileRef file(QFile::encodeName(path).constData(), false);
    if (file.isNull() || !file.tag())
        Fail(path, tr("the file has no tag that can be read"));
    const TagLib::Tag& tag = *file.tag();
    const TagLib::PropertyMap properties = file.file()->properties();
    SetAutoTag(false);
    SetTitle(ToQString(tag.title()));
    SetArtist(JoinedList(properties, "ARTIST"));
    SetAlbum(ToQString(tag.album()));
    SetYear(tag.year());
    SetTrack(tag.track());
    SetGenre(JoinedList(properties, "GENRE"));
    SetComment(ToQString(tag.comment()));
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
