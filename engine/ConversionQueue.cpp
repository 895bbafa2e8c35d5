// SPDX-License-Identifier: GPL-3.0-or-later
#include "engine/ConversionQueue.h"

#include "engine/Conversion.h"
#include "platform/framework/TemporaryFile.h"

namespace Corvane::Tessellon::Presentation {

// Each source becomes one job, and its index is what the pool, Convert and Await share. A worker
// converts without holding mutex_, then stores the copy or the exception under it and wakes the
// waiters, so a failure surfaces in the thread that calls Await. The destructor sets ending_,
// which running conversions see through Stopping, before it destroys the pool.
ConversionQueue::ConversionQueue(const std::vector<Source>& sources, const FormatTarget& target,
                                 std::function<bool()> stopRequested)
    : target_(target), stopRequested_(std::move(stopRequested)) {
    jobs_.resize(sources.size());
    for (std::size_t i = 0; i < sources.size(); ++i) {
        jobs_[i].path = sources[i].Path;
        jobs_[i].stamp = sources[i].Stamp;
    }
    // jobs_ has its full size before the pool exists: workers reach its elements without the lock,
    // and growing it would move them.
    workers_.emplace(jobs_.size(), [this](std::size_t job) { Convert(job); });
}

ConversionQueue::~ConversionQueue() {
    workers_->Stop();
    {
        const std::lock_guard lock(mutex_);
        ending_ = true;
    }
    changed_.notify_all();
    // Destroyed while mutex_, jobs_ and changed_ still exist, as Convert uses them to its end.
    workers_.reset();
}

bool ConversionQueue::Stopping() const {
    {
        const std::lock_guard lock(mutex_);
        if (ending_)
            return true;
    }
    // Asked after the lock is released, so that a slow callback holds up no worker; an empty one
    // never stops.
    return stopRequested_ && stopRequested_();
}

void ConversionQueue::Convert(std::size_t job) {
    std::unique_ptr<TemporaryFile> copy;
    std::exception_ptr failure;
    try {
        // The encoder reads the file by its name: it must be the file that was loaded.
        FileStamp::RequireUnchanged(jobs_[job].path, jobs_[job].stamp);
        copy = Conversion::ToTemporary(jobs_[job].path, target_, [this] { return Stopping(); });
        // Checked again, as the file may have changed while it was read. The copy is then stored
        // beside the failure, which Await looks at first.
        FileStamp::RequireUnchanged(jobs_[job].path, jobs_[job].stamp);
    } catch (...) {
        failure = std::current_exception();
    }
    {
        const std::lock_guard lock(mutex_);
        jobs_[job].copy = std::move(copy);
        jobs_[job].failure = failure;
        jobs_[job].done = true;
    }
    changed_.notify_all();
}

std::unique_ptr<TemporaryFile> ConversionQueue::Await(std::size_t job) {
    std::unique_lock lock(mutex_);
    changed_.wait(lock, [&] { return jobs_[job].done; });
    if (jobs_[job].failure)
        std::rethrow_exception(jobs_[job].failure);
    return std::move(jobs_[job].copy);
}

} // namespace Corvane::Tessellon::Presentation
