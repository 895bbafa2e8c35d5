// SPDX-License-Identifier: GPL-3.0-or-later
#include "engine/JoinTrack.h"
#include "platform/framework/FileSizeConverter.h"
#include "platform/framework/TimeFormat.h"
#include "shell/Properties/Settings.h"
#include "workspace/JoinerViewModel.h"

#include <QSet>

namespace Corvane::Tessellon::Presentation {

namespace {

// Notifies only when the text differs character for character, null and empty included.
bool StoreText(QString& field, const QString& value) {
    if (field == value && field.isNull() == value.isNull())
        return false;
    field = value;
    return true;
}

} // namespace

void JoinerViewModel::SetTotalTime(const QString& value) {
    if (StoreText(totalTime_, value))
        NotifyPropertyChanged(QStringLiteral("TotalTime"));
}

void JoinerViewModel::SetResultTime(const QString& value) {
    if (StoreText(resultTime_, value))
        NotifyPropertyChanged(QStringLiteral("ResultTime"));
}

void JoinerViewModel::SetTotalSize(const QString& value) {
    if (StoreText(totalSize_, value))
        NotifyPropertyChanged(QStringLiteral("TotalSize"));
}

void JoinerViewModel::SetStatusText(const QString& value) {
    SetProperty(QStringLiteral("StatusText"), statusText_, value);
}

void JoinerViewModel::SetItemCountText(const QString& value) {
    SetProperty(QStringLiteral("ItemCountText"), itemCountText_, value);
}

void JoinerViewModel::SetCheckedItemCountText(const QString& value) {
    SetProperty(QStringLiteral("CheckedItemCountText"), checkedItemCountText_, value);
}

void JoinerViewModel::UpdateSummary() {
    contributions_.clear();
    totals_ = {};
    for (TrackItem* track : CheckedItems())
        Account(track);
    PublishSummary();
    ScheduleFollowUp();
}

namespace {

// The track properties that the output tag shown or the formats to join depend on; a trim is
// none of them.
bool ConcernsTheCheckedTracks(const QString& property) {
    static const QSet<QString> names{QStringLiteral("Checked"), QStringLiteral("Title"),
                                     QStringLiteral("Artist"),  QStringLiteral("Album"),
                                     QStringLiteral("Year"),    QStringLiteral("Track"),
                                     QStringLiteral("Genre"),   QStringLiteral("Comment"),
                                     QStringLiteral("BitRate"), QStringLiteral("SampleRate")};
    return names.contains(property);
}

// What else decides which joins close where the gaps are closed: the trims, and a walk that
// brings a track's LAME tag.
bool ConcernsTheJoins(const QString& property) {
    static const QSet<QString> names{QStringLiteral("StartTime"), QStringLiteral("EndTime"),
                                     QStringLiteral("Frames")};
    return names.contains(property);
}

bool ClosesGaps() {
    return Properties::Settings::Default().CloseGaps();
}

} // namespace

// Keeps the totals by the change alone, so that a list built one track at a time costs no
// quadratic work; equal to what UpdateSummary computes.
void JoinerViewModel::OnItemsListChanged(const ListChangedEventArgs& args) {
    switch (args.Type) {
    case ListChangedType::Reset:
        contributions_.clear();
        totals_ = {};
        break;
    case ListChangedType::ItemsAdded:
    case ListChangedType::ItemChanged:
    case ListChangedType::ItemsChanged:
        for (QObject* item : args.Items)
            Account(static_cast<TrackItem*>(item));
        break;
    case ListChangedType::ItemsRemoved:
        for (QObject* item : args.Items)
            Unaccount(item);
        break;
    case ListChangedType::ItemMoved:
        break;
    }
    PublishSummary();
    const bool itemChange =
        args.Type == ListChangedType::ItemChanged || args.Type == ListChangedType::ItemsChanged;
    if (!itemChange || ConcernsTheCheckedTracks(args.PropertyName) ||
        (ClosesGaps() && ConcernsTheJoins(args.PropertyName)))
        ScheduleFollowUp();
}

void JoinerViewModel::Account(TrackItem* track) {
    Unaccount(track);
    if (!track->Checked())
        return;
    // The end of a track's own length counts as its exact length, as the join reads it: no trims
    // give a result time equal to the total. A trim that keeps nothing, which the merge refuses,
    // adds nothing.
    const Contribution contribution{track->FileEntry.size(), track->Time(),
                                    JoinTrack::Of(*track).KeptTime()};
    contributions_.insert(track, contribution);
    totals_.Add(contribution, 1);
}

void JoinerViewModel::Unaccount(const QObject* item) {
    const auto found = contributions_.constFind(item);
    if (found == contributions_.constEnd())
        return;
    totals_.Add(*found, -1);
    contributions_.erase(found);
}

void JoinerViewModel::PublishSummary() {
    SetTotalSize(FileSizeConverter::FormatSize(totals_.size));
    SetTotalTime(TimeFormat::FormatTime(totals_.time));
    // Which joins close follows the order and the formats: the follow-up tells it.
    if (!ClosesGaps())
        PublishResultTime();
    SetItemCountText(tr("%n track(s)", nullptr, int(Items().Count())));
    //: How many of the tracks are checked.
    SetCheckedItemCountText(tr("%n checked", nullptr, int(contributions_.size())));
}

void JoinerViewModel::PublishResultTime() {
    SetResultTime(
        TimeFormat::FormatTime(totals_.trimmed - (ClosesGaps() ? gapsClosed_ : TimeSpan())));
}

} // namespace Corvane::Tessellon::Presentation
