#include "engine/TrackWalks.h"

#include "engine/JoinTrack.h"

#include <algorithm>
#include <stdexcept>

namespace Corvane::Tessellon::Presentation {

namespace {

// A walk runs at several times the speed of the copy from the cache: a few threads keep ahead.
constexpr unsigned MaxThreads = 4;

} // namespace

TrackWalks::TrackWalks(const std::vector<JoinTrack>& tracks, Walk walk) : walk_(std::move(walk)) {
    jobOfTrack_.resize(tracks.size(), SIZE_MAX);
    for (std::size_t i = 0; i < tracks.size(); ++i) {
        if (tracks[i].Frames)
            continue;
        jobOfTrack_[i] = jobs_.size();
        jobs_.push_back({&tracks[i], tracks[i].FileSize, nullptr, nullptr, false});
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
    changed_.notify_all();
    for (std::thread& worker : workers_)
        worker.join();
}

// The next file, and as many after it as fit in AheadBytes.
bool TrackWalks::MayStart(std::size_t job) const {
    if (job <= awaited_ + 1)
        return true;
    std::int64_t bytes = 0;
    for (std::size_t j = awaited_ + 1; j <= job; ++j)
        bytes += jobs_[j].bytes;
    return bytes <= AheadBytes;
}

void TrackWalks::Work() {
    for (;;) {
        std::size_t job = 0;
        {
            std::unique_lock lock(mutex_);
            changed_.wait(lock,
                          [this] { return ending_ || next_ == jobs_.size() || MayStart(next_); });
            if (ending_ || next_ == jobs_.size())
                return;
            job = next_++;
        }
        std::shared_ptr<const FrameIndex> frames;
        std::exception_ptr failure;
        try {
            frames = walk_(*jobs_[job].track);
        } catch (...) {
            failure = std::current_exception();
        }
        {
            const std::lock_guard lock(mutex_);
            jobs_[job].frames = std::move(frames);
            jobs_[job].failure = failure;
            jobs_[job].done = true;
        }
        changed_.notify_all();
    }
}

std::shared_ptr<const FrameIndex> TrackWalks::Await(std::size_t track) {
    const std::size_t job = jobOfTrack_.at(track);
    if (job == SIZE_MAX)
        throw std::logic_error("the track was walked when it was loaded");
    std::unique_lock lock(mutex_);
    awaited_ = std::max(awaited_, job);
    changed_.notify_all();
    changed_.wait(lock, [&] { return jobs_[job].done; });
    if (jobs_[job].failure)
        std::rethrow_exception(jobs_[job].failure);
    return std::move(jobs_[job].frames);
}

} // namespace Corvane::Tessellon::Presentation
