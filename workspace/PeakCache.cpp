// SPDX-License-Identifier: GPL-3.0-or-later
#include "workspace/PeakCache.h"

#include "model/TrackItem.h"
#include "platform/audio/PeakDecoder.h"

#include <QSet>
#include <algorithm>

namespace Corvane::Tessellon::Presentation {

// Shares one background decode among all tracks with the same path, size and modification time.
// users_ maps a track's address to its key, and entries_ maps that key to the peaks and a count of
// users: For raises the count, Drop lowers it and the last user's leaving stops the decode. The
// pool's task holds the peaks by a shared pointer of its own, so an entry can go while its decode
// still runs.
PeakCache::PeakCache() {
    // Half the cores: the decodes are background work beside the window and the joins.
    pool_.setMaxThreadCount(std::max(1, QThread::idealThreadCount() / 2));
}

PeakCache::~PeakCache() {
    for (const Entry& entry : std::as_const(entries_))
        entry.peaks->Stop();
    // Every decode has been told to stop by now, so this wait does not last for whole files.
    pool_.waitForDone();
}

std::shared_ptr<const WaveformPeaks> PeakCache::For(const TrackItem& track) {
    if (!track.Frames())
        return nullptr;
    const FrameIndex& index = *track.Frames();
    const Key key{track.FullName(), index.Stamp.Size, index.Stamp.ModifiedNs};
    if (const auto user = users_.constFind(&track); user != users_.cend()) {
        if (*user == key)
            return entries_.value(key).peaks;
        // The track's file has changed since the last request: its use of the old entry is given
        // back before the new one is counted.
        Drop(&track);
    }
    Entry& entry = entries_[key];
    if (!entry.peaks) {
        const Mp3FrameHeader& header = index.FirstAudioHeader();
        entry.peaks = std::make_shared<WaveformPeaks>(track.Time(), header.SampleCount(),
                                                      header.SampleRate());
        // Plain values only: the decode never touches the track.
        pool_.start([peaks = entry.peaks, key] {
            PeakDecoder::Run(key.path, key.size, key.modifiedNs, *peaks);
        });
    }
    // Reached only by a track not yet counted for this key, so repeated requests do not raise the
    // count.
    ++entry.users;
    users_.insert(&track, key);
    return entry.peaks;
}

void PeakCache::Drop(const QObject* track) {
    const auto user = users_.find(track);
    if (user == users_.end())
        return;
    // Looked up before the erase below, which makes user invalid.
    const auto entry = entries_.find(*user);
    users_.erase(user);
    if (entry == entries_.end() || --entry->users > 0)
        return;
    entry->peaks->Stop();
    entries_.erase(entry);
}

void PeakCache::Retain(const QList<QObject*>& tracks) {
    const QSet<const QObject*> kept(tracks.cbegin(), tracks.cend());
    // keys() returns a separate list, so Drop can erase from users_ during the loop.
    for (const QObject* user : users_.keys())
        if (!kept.contains(user))
            Drop(user);
}

} // namespace Corvane::Tessellon::Presentation
