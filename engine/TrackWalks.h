// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "platform/mp3/FrameIndex.h"

#include <condition_variable>
#include <cstdint>
#include <exception>
#include <functional>
#include <future>
#include <memory>
#include <mutex>
#include <thread>
#include <vector>

namespace Corvane::Tessellon::Presentation {

struct JoinTrack;

// Walks the frames of a join's tracks that were read only in part and are not copied in the pass
// that walks them (SinglePassCopy), in list order, a few tracks ahead of the copy: the walk of the
// next files overlaps the copy of this one, and the walk brings a file's pages into the cache just
// before the copy reads them. How far ahead is bounded in bytes, so that the files walked but not
// yet copied stay in the cache also where memory is short.
class TrackWalks {
public:
    using Walk = std::function<std::shared_ptr<const FrameIndex>(const JoinTrack&)>;

    // Walks every track without Frames by walk, which runs on the pool's threads, but those
    // left out (walked as they are copied); ahead of the copy as AheadBytes says, or without a
    // bound where no copy follows the walks closely.
    TrackWalks(const std::vector<JoinTrack>& tracks, Walk walk, bool bounded = true,
               const std::function<bool(std::size_t track)>& leftOut = {});
    // Waits for the walks under way; starts no more.
    ~TrackWalks();
    TrackWalks(const TrackWalks&) = delete;
    TrackWalks& operator=(const TrackWalks&) = delete;

    // The walk of tracks[track], once it is done; rethrows its failure. Lets the walks go on
    // past it. Once for each track.
    std::shared_ptr<const FrameIndex> Await(std::size_t track);

    // Bytes of files walked ahead of the one the copy waits for, beyond the next file: under a
    // memory limit of 256 MB, the written output crowds out pages walked much further ahead.
    static constexpr std::int64_t AheadBytes = 8 << 20;

private:
    struct Job {
        const JoinTrack* track;
        std::int64_t bytes;
        std::promise<std::shared_ptr<const FrameIndex>> walked;
    };
    void Work();
    bool MayStart(std::size_t job, std::size_t awaited) const;

    Walk walk_;
    bool bounded_;
    std::vector<Job> jobs_;
    std::vector<std::size_t> jobOfTrack_;
    // A walker that may not start yet sleeps on moved_ rather than spinning, since with many
    // small files it waits at almost every file.
    std::mutex mutex_;
    std::condition_variable moved_;
    std::size_t next_ = 0;    // the next job to take
    std::size_t awaited_ = 0; // the job the copy waits for, or the last it took
    bool ending_ = false;
    std::vector<std::thread> workers_;
};

} // namespace Corvane::Tessellon::Presentation
