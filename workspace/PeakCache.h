// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "platform/audio/WaveformPeaks.h"

#include <QHash>
#include <QString>
#include <QThreadPool>
#include <memory>

namespace Corvane::Tessellon::Presentation {

class TrackItem;

// The waveform peaks of the tracks in the list, each decoded once in the background on a pool of
// its own and kept while a track of the same file, size and modification time is in the list. The
// window's thread only ever starts a decode or asks one to stop; it never waits for one, but on
// destruction.
class PeakCache {
public:
    PeakCache();
    // Stops every decode and waits for them to end.
    ~PeakCache();
    PeakCache(const PeakCache&) = delete;
    PeakCache& operator=(const PeakCache&) = delete;

    // The track's peaks, filling in while its decode runs; started on the first request. None
    // while the track's length is an estimate: the peaks follow its walk.
    std::shared_ptr<const WaveformPeaks> For(const TrackItem& track);
    // The track has left the list: its peaks go, and their decode stops, unless another track
    // of the list shares them.
    void Drop(const QObject* track);
    // Keeps only the tracks in the list.
    void Retain(const QList<QObject*>& tracks);
    int Size() const { return static_cast<int>(entries_.size()); }

private:
    struct Key {
        QString path;
        qint64 size = 0;
        qint64 modifiedNs = 0;
        bool operator==(const Key&) const = default;
    };
    friend size_t qHash(const Key& key, size_t seed) {
        return qHashMulti(seed, key.path, key.size, key.modifiedNs);
    }
    struct Entry {
        std::shared_ptr<WaveformPeaks> peaks;
        int users = 0;
    };

    QThreadPool pool_;
    QHash<Key, Entry> entries_;
    QHash<const QObject*, Key> users_;
};

} // namespace Corvane::Tessellon::Presentation
