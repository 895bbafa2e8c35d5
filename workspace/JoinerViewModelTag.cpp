// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/framework/TextJoin.h"
#include "platform/services/FileDialogs.h"
#include "platform/tags/CoverImage.h"
#include "platform/tags/OutputTagReader.h"
#include "workspace/EditHistory.h"
#include "workspace/JoinerViewModel.h"

#include <QFileInfo>
#include <QTimer>
#include <utility>

namespace Corvane::Tessellon::Presentation {

// Keeps the tag and the cover that the merged file will get, and the mode in which the tag follows
// the first checked track. SetOutputTag fills the text and number fields together, and
// CurrentOutputTag reads them back, with the cover, for a merge plan or a saved list.
// ScheduleFollowUp refreshes the followed tag, the conversions and the result time in one later
// pass. Clearing the tag, or copying one on request, turns the mode off first, as otherwise the
// next follow-up would write over it.
void JoinerViewModel::SetAutoTag(bool value) {
    if (SetProperty(QStringLiteral("AutoTag"), autoTag_, value) && value)
        ScheduleFollowUp();
}

// What follows the checked tracks in their shown order, once per turn of the event loop however
// many changes came in it: while the merge takes the first one's tag, the fields show it (what
// will be written); which tracks a merge would re-encode; and, with the gaps closed, the result
// time, since which joins close follows the tracks' order and formats.
void JoinerViewModel::ScheduleFollowUp() {
    // The first call in a turn finds false and starts the timer; further calls find true and
    // return, so three changes lead to one pass.
    if (std::exchange(followPending_, true))
        return;
    QTimer::singleShot(0, this, [this] {
        // Cleared before the work, so that a change made during it schedules another pass instead
        // of being lost.
        followPending_ = false;
        const QList<TrackItem*> checked = SortedCheckedItems();
        // Follows the list: an undo of the list's change brings it back.
        if (autoTag_ && !checked.isEmpty())
            history_->Unrecorded([&] { CopyTagFrom(*checked.front()); });
        // The plan is only asked here, not run, so it gets no output path. It comes after the tag
        // copy because PlanMerge reads the current output tag.
        const JoinPlan plan = PlanMerge(checked, QString(), false);
        CheckConversions(checked, plan);
        // PublishResultTime subtracts this when the gaps are closed, so it has to be stored first:
        // kept times of 10:00 with 0:02 of closed gaps show as 9:58.
        gapsClosed_ = plan.ClosedGapsTime();
        PublishResultTime();
    });
}

// A new order can put another track first and other tracks next to each other; the totals stay the
// same, so UpdateSummary is not called.
void JoinerViewModel::OnShownOrderChanged() {
    UpdateCommandStates();
    ScheduleFollowUp();
}

void JoinerViewModel::SetTitle(const QString& value) {
    SetProperty(QStringLiteral("Title"), title_, value);
}

// A text that is the same as before keeps the values it shows, whole.
void JoinerViewModel::SetArtist(const QString& value) {
    // Compared before SetProperty stores the text: afterwards the two would be equal, and a newly
    // typed text would not be split.
    if (value != artist_)
        performers_ = OutputTag::SplitTyped(value);
    SetProperty(QStringLiteral("Artist"), artist_, value);
}

void JoinerViewModel::SetPerformers(const QStringList& values) {
    // Stored even if the joined text stays the same, since different lists can give one text: the
    // two values A and B join to the same text as one value that already holds the separator
    // between them.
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
    // QString's == takes null and empty as equal, so the null state is compared too: going from
    // null to empty is stored and announced, from empty to empty is not.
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
    SetAlbumArtist(QStringLiteral(""));
    SetDisc(0);
}

void JoinerViewModel::CopyTagFrom(const TrackItem& track) {
    SetOutputTag({.Title = track.Title(),
                  .Performers = track.Performers(),
                  .Album = track.Album(),
                  .Year = track.Year(),
                  .Track = track.Track(),
                  .Genres = track.Genres(),
                  .Comment = track.Comment(),
                  .AlbumArtist = track.AlbumArtist(),
                  .Disc = track.Disc()});
}

// Passes the lists through SetPerformers and SetGenres so that no value is joined and split again.
// The tag's cover is not applied: copying a track's tag keeps the chosen cover, and ApplyList sets
// it separately because SetCover can throw.
void JoinerViewModel::SetOutputTag(const OutputTag& tag) {
    SetTitle(tag.Title);
    SetPerformers(tag.Performers);
    SetAlbum(tag.Album);
    SetYear(tag.Year);
    SetTrack(tag.Track);
    SetGenres(tag.Genres);
    SetComment(tag.Comment);
    SetAlbumArtist(tag.AlbumArtist);
    SetDisc(tag.Disc);
}

OutputTag JoinerViewModel::CurrentOutputTag() const {
    return {.Title = title_,
            .Performers = performers_,
            .Album = album_,
            .Year = year_,
            .Track = track_,
            .Genres = genres_,
            .Comment = comment_,
            .AlbumArtist = albumArtist_,
            .Disc = disc_,
            .Cover = cover_,
            .CoverFile = coverFile_};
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
    // Read before anything changes: if it throws, the mode and the tag stay as they were.
    const OutputTag tag = OutputTagReader::Read(path);
    SetAutoTag(false);
    SetOutputTag(tag);
}

void JoinerViewModel::SetAlbumArtist(const QString& value) {
    SetProperty(QStringLiteral("AlbumArtist"), albumArtist_, value);
}

void JoinerViewModel::SetDisc(quint32 value) {
    SetProperty(QStringLiteral("Disc"), disc_, value);
}

void JoinerViewModel::SetCover(CoverSource source, const QString& file) {
    // The check runs before the fields change, so a refused image leaves the old cover in place.
    if (source == CoverSource::File)
        CoverImage::Check(file);
    cover_ = source;
    // Made absolute so that the path does not depend on the working directory, and emptied for the
    // other sources so that no earlier file stays behind.
    coverFile_ = source == CoverSource::File ? QFileInfo(file).absoluteFilePath() : QString();
    NotifyPropertyChanged(QStringLiteral("CoverText"));
}

QString JoinerViewModel::CoverText() const {
    switch (cover_) {
    case CoverSource::File:
        return QFileInfo(coverFile_).fileName();
    case CoverSource::None:
        //: The output tag has no cover.
        return tr("none");
    case CoverSource::FirstTrack:
        break;
    }
    //: The output tag's cover is the first track's picture.
    return tr("first track's");
}

namespace {

QString CoverFilter() {
    return BuildFileFilter({{JoinerViewModel::tr("Images"),
                             {QStringLiteral("*.jpg"), QStringLiteral("*.jpeg"),
                              QStringLiteral("*.png"), QStringLiteral("*.gif"),
                              QStringLiteral("*.bmp"), QStringLiteral("*.webp")}},
                            {JoinerViewModel::tr("All files"), {QStringLiteral("*")}}});
}

} // namespace

void JoinerViewModel::ChooseCoverFile() {
    const QString path = AskOpenFileName(this, CoverFilter(), tr("Choose the Cover Image"));
    if (!path.isEmpty())
        SetCover(CoverSource::File, path);
}

Command* JoinerViewModel::CommandCoverFromFirstTrack() {
    return LazyCommand(commandCoverFromFirstTrack_, [this] {
        return CreateCommand(
            tr("Cover from First Track"), [this] { SetCover(CoverSource::FirstTrack); }, nullptr,
            CommandDispatchMode::Immediate, CommandStateUpdateMode::OnOwnerChange);
    });
}

Command* JoinerViewModel::CommandCoverFromFile() {
    return LazyCommand(commandCoverFromFile_, [this] {
        return CreateCommand(
            tr("Cover from File"), [this] { ChooseCoverFile(); }, nullptr,
            CommandDispatchMode::Immediate, CommandStateUpdateMode::OnOwnerChange);
    });
}

Command* JoinerViewModel::CommandNoCover() {
    return LazyCommand(commandNoCover_, [this] {
        return CreateCommand(
            tr("No Cover"), [this] { SetCover(CoverSource::None); }, nullptr,
            CommandDispatchMode::Immediate, CommandStateUpdateMode::OnOwnerChange);
    });
}

// The whole clearing runs inside one Record call, so its field changes come under one name in the
// history.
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

// The dialog opens inside the Record call, so a cancel there ends the recorded action with no
// field changed.
Command* JoinerViewModel::CommandCopyTagFromFile() {
    return LazyCommand(commandCopyTagFromFile_, [this] {
        return CreateCommand(
            tr("Copy Tag from File"),
            [this] { history_->Record(tr("Copy the tag"), [this] { CopyTagFromFile(); }); },
            nullptr, CommandDispatchMode::Immediate, CommandStateUpdateMode::OnOwnerChange);
    });
}

} // namespace Corvane::Tessellon::Presentation
