// SPDX-License-Identifier: GPL-3.0-or-later
#include "engine/TrackWalks.h"

#include "engine/JoinTrack.h"

#include <algorithm>
#include <stdexcept>

namespace Corvane::Tessellon::Presentation {

namespace {

// A walk runs at several times the speed of the copy from the cache: a few threads keep ahead.
constexpr unsigned MaxThreads = 4;

} // namespace

TrackWalks::TrackWalks(const std::vector<JoinTrack>& tracks, Walk walk, bool bounded,
                       const std::function<bool(std::size_t)>& leftOut)
    : walk_(std::move(walk)), bounded_(bounded) {
    jobOfTrack_.resize(tracks.size(), SIZE_MAX);
    for (std::size_t i = 0; i < tracks.size(); ++i) {
        if (tracks[i].Frames || (leftOut && leftOut(i)))
            continue;
        jobOfTrack_[i] = jobs_.size();
        jobs_.push_back({&tracks[i], tracks[i].Stamp.Size, {}});
    }
    const auto threads = std::min<std::size_t>(
        jobs_.size(), std::clamp(std::thread::hardware_concurrency(), 1u, MaxThreads));
    for (std::size_t i = 0; i < threads; ++i)
        workers_.emplace_back([this] { Work(); });
}

TrackWalks::~TrackWalks() {
    {
        const std::lock_guard lock(mutex_);
        ending_ = true;
    }
    moved_.notify_all();
    for (std::thread& worker : workers_)
        worker.join();
}

// The next file, and as many after it as fit in AheadBytes.
bool TrackWalks::MayStart(std::size_t job, std::size_t awaited) const {
    if (job <= awaited + 1 || !bounded_)
        return true;
    std::int64_t bytes = 0;
    for (std::size_t j = awaited + 1; j <= job; ++j)
        bytes += jobs_[j].bytes;
    return bytes <= AheadBytes;
}

// Jobs are taken in list order; each waits until the copy comes near enough.
void TrackWalks::Work() {
    for (;;) {
        std::unique_lock lock(mutex_);
        const std::size_t job = next_++;
        if (job >= jobs_.size())
            return;
        moved_.wait(lock, [&] { return ending_ || MayStart(job, awaited_); });
        if (ending_)
            return;
        lock.unlock();
        Job& walking = jobs_[job];
        try {
            walking.walked.set_value(walk_(*walking.track));
        } catch (...) {
            walking.walked.set_exception(std::current_exception());
        }
    }
}

std::shared_ptr<const FrameIndex> TrackWalks::Await(std::size_t track) {
    const std::size_t job = jobOfTrack_.at(track);
    if (job == SIZE_MAX)
        throw std::logic_error("the track was walked when it was loaded");
    {
        const std::lock_guard lock(mutex_);
        awaited_ = std::max(awaited_, job);
    }
    moved_.notify_all();
    return jobs_[job].walked.get_future().get();
}

} // namespace Corvane::Tessellon::Presentation
