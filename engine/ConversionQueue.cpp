// SPDX-License-Identifier: GPL-3.0-or-later
#include "engine/ConversionQueue.h"

#include "engine/FrameJoiner.h"
#include "engine/JoinStopped.h"
#include "engine/JoinTrack.h"
#include "platform/framework/TemporaryFile.h"

namespace Corvane::Tessellon::Presentation {

ConversionQueue::ConversionQueue(std::vector<JoinTrack>& tracks, const FormatTarget& target,
                                 std::function<bool()> stopRequested)
    : target_(target), stopRequested_(std::move(stopRequested)) {
    std::vector<JoinTrack*> converted;
    for (JoinTrack& track : tracks) {
        if (track.PendingConversion)
            converted.push_back(&track);
    }
    jobs_.resize(converted.size());
    for (std::size_t i = 0; i < converted.size(); ++i) {
        JoinTrack* track = converted[i];
        jobs_[i].path = track->FullName;
        jobs_[i].stamp = track->Stamp;
        track->PendingConversion = [this, track, i] {
            if (!track->TempFile)
                track->TempFile = Await(i);
        };
    }
    workers_.emplace(jobs_.size(), [this](std::size_t job) { Convert(job); });
}

ConversionQueue::~ConversionQueue() {
    workers_->Stop();
    {
        const std::lock_guard lock(mutex_);
        ending_ = true;
    }
    changed_.notify_all();
    workers_.reset();
}

bool ConversionQueue::Stopping() const {
    {
        const std::lock_guard lock(mutex_);
        if (ending_)
            return true;
    }
    return stopRequested_ && stopRequested_();
}

void ConversionQueue::Convert(std::size_t job) {
    std::unique_ptr<TemporaryFile> copy;
    std::exception_ptr failure;
    try {
        // The encoder reads the file by its name: it must be the file that was loaded.
        FileStamp::RequireUnchanged(jobs_[job].path, jobs_[job].stamp);
        copy = FrameJoiner::ConvertToTemporary(jobs_[job].path, target_.BitRate, target_.SampleRate,
                                               target_.Mono, [this] { return Stopping(); });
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
