// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "engine/FormatTarget.h"
#include "platform/framework/FileStamp.h"
#include "platform/framework/WorkerPool.h"

#include <QString>
#include <condition_variable>
#include <exception>
#include <functional>
#include <memory>
#include <mutex>
#include <optional>
#include <vector>

namespace Corvane::Tessellon::Presentation {

class TemporaryFile;

// Runs a join's conversions ahead of it, in list order, as many at a time as there are cores,
// each into its own temporary file; the join then waits only for the copy of the track it comes
// to. However the join ends, the queue's end kills the encoders still running and removes every
// copy that was not taken.
class ConversionQueue {
public:
    // A file to convert, as it was when its track was read: the encoder must read that file.
    struct Source {
        QString Path;
        FileStamp Stamp;
    };
    // Converts every source to target; stopRequested may be asked from any thread.
    ConversionQueue(const std::vector<Source>& sources, const FormatTarget& target,
                    std::function<bool()> stopRequested);
    ~ConversionQueue();
    ConversionQueue(const ConversionQueue&) = delete;
    ConversionQueue& operator=(const ConversionQueue&) = delete;

    // The copy of sources[job] once it is made; rethrows the conversion's failure. Once a job.
    std::unique_ptr<TemporaryFile> Await(std::size_t job);

private:
    struct Job {
        QString path;
        FileStamp stamp; // as the track was loaded
        std::unique_ptr<TemporaryFile> copy;
        std::exception_ptr failure;
        bool done = false;
    };
    void Convert(std::size_t job);
    bool Stopping() const;

    FormatTarget target_;
    std::function<bool()> stopRequested_;
    std::vector<Job> jobs_;
    bool ending_ = false;
    mutable std::mutex mutex_;
    std::condition_variable changed_;
    std::optional<WorkerPool> workers_; // last: ends first
};

} // namespace Corvane::Tessellon::Presentation
