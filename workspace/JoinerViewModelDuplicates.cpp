// SPDX-License-Identifier: GPL-3.0-or-later
#include "workspace/JoinerViewModel.h"

namespace Corvane::Tessellon::Presentation {

// Counts how often each file is in the list, keyed by device and inode. List changes feed
// ListFile, which keeps the counts and remembers each track's key; the queries and the add report
// read those counts. A batch must be tallied before its tracks enter the list, or they would count
// themselves as already there.
JoinerViewModel::FileKey JoinerViewModel::KeyOf(const TrackItem& track) {
    return {track.Stamp().Device, track.Stamp().Inode};
}

// A removal takes the key remembered at the add and uses the track only for its address, so
// nothing is read from a track that may be gone.
void JoinerViewModel::ListFile(const TrackItem& track, int change) {
    const FileKey key = change > 0 ? KeyOf(track) : listedKeys_.take(&track);
    if (change > 0)
        listedKeys_.insert(&track, key);
    int& count = listedFiles_[key];
    count += change;
    // Dropping the entry at zero lets Tally treat a key's presence as "listed". Two rows of one
    // file count 1, then 2; removing both gives 1, then no entry.
    if (count <= 0)
        listedFiles_.remove(key);
}

// Kept by the change alone, as the summary is: an add to a long list costs no walk over it.
void JoinerViewModel::OnListedFilesChanged(const ListChangedEventArgs& args) {
    switch (args.Type) {
    case ListChangedType::Reset:
        listedFiles_.clear();
        listedKeys_.clear();
        for (const TrackItem* track : Items().Items())
            ListFile(*track, 1);
        break;
    case ListChangedType::ItemsAdded:
        for (const QObject* item : args.Items)
            ListFile(*static_cast<const TrackItem*>(item), 1);
        break;
    case ListChangedType::ItemsRemoved:
        for (const QObject* item : args.Items)
            if (listedKeys_.contains(item))
                ListFile(*static_cast<const TrackItem*>(item), -1);
        break;
    default:
        break;
    }
}

bool JoinerViewModel::IsListedTwice(const TrackItem& track) const {
    return listedFiles_.value(KeyOf(track)) > 1;
}

QList<QList<TrackItem*>> JoinerViewModel::FilesListedTwice() const {
    QList<QList<TrackItem*>> groups;
    // Maps a file to its group's index in groups. For the list A, B, C, B, A the groups are A, A
    // and then B, B, ordered by first appearance; C is left out.
    QHash<FileKey, qsizetype> groupOf;
    for (TrackItem* track : Items().Items()) {
        if (!IsListedTwice(*track))
            continue;
        const FileKey key = KeyOf(*track);
        const auto found = groupOf.constFind(key);
        if (found == groupOf.constEnd()) {
            groupOf.insert(key, groups.size());
            groups.append({track});
        } else {
            groups[*found].append(track);
        }
    }
    return groups;
}

JoinerViewModel::AddTally JoinerViewModel::Tally(const ExList<TrackItem>& tracks) const {
    AddTally tally;
    for (const auto& track : tracks) {
        ++tally.added;
        // Only the present list is consulted: two new rows of one unlisted file give added 2,
        // already 0.
        if (listedFiles_.contains(KeyOf(*track)))
            ++tally.already;
    }
    return tally;
}

void JoinerViewModel::ReportAdd(const AddTally& tally, const QList<LoadFailure>& failures) {
    QString text;
    // Added 3 with 3 already listed takes this text, 5 with 2 the next, 3 with 0 the plain one.
    if (tally.already > 0 && tally.already == tally.added)
        text = tr("Added %n track(s) that were already in the list; their rows are marked.",
                  nullptr, tally.already);
    else if (tally.already > 0)
        //: %1 is how many tracks were added in all.
        text = tr("Added %1 tracks, %n of them already in the list; their rows are marked.",
                  nullptr, tally.already)
                   .arg(tally.added);
    else if (tally.added > 0)
        text = tr("%n track(s) added.", nullptr, tally.added);
    // When nothing was added, the earlier status text stays.
    if (tally.added > 0)
        SetStatusText(text);
    ShowLoadFailures(failures, tally.already > 0 ? text : QString());
}

} // namespace Corvane::Tessellon::Presentation
