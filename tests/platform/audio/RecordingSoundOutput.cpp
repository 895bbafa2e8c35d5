// SPDX-License-Identifier: GPL-3.0-or-later
#include "tests/platform/audio/RecordingSoundOutput.h"

#include "platform/audio/WaveStream.h"

namespace Corvane::Tessellon::Presentation::Testing {

namespace {

// Not a multiple of any block: the output must take what a sound device takes.
constexpr int ReadLength = 1001;

} // namespace

// The same record serves one playback after another, so what the last one left is set back under
// the mutex. Nobody is notified here.
void SoundRecord::Reset(bool holdEndReport) {
    const std::lock_guard lock(mutex);
    format = {};
    pcm.clear();
    drained = false;
    ends = 0;
    holdEnd = holdEndReport;
    released = false;
}

void SoundRecord::WaitUntilDrained() {
    std::unique_lock lock(mutex);
    changed.wait(lock, [this] { return drained; });
}

void SoundRecord::ReleaseEnd() {
    {
        const std::lock_guard lock(mutex);
        released = true;
    }
    changed.notify_all();
}

RecordingSoundOutput::RecordingSoundOutput(std::shared_ptr<SoundRecord> record)
    : record_(std::move(record)) {}

RecordingSoundOutput::~RecordingSoundOutput() {
    Stop();
}

void RecordingSoundOutput::Start(WaveStream& source, std::function<void()> ended) {
    {
        const std::lock_guard lock(record_->mutex);
        record_->format = source.Format();
    }
    const std::lock_guard lock(threadMutex_);
    // The thread holds the source by reference, so the source must live until Stop has joined the
    // thread.
    thread_ = std::thread([this, &source, ended = std::move(ended)] { Run(source, ended); });
}

void RecordingSoundOutput::Stop() {
    {
        // stop_ is atomic, yet it is set under the record's mutex. Run tests it under that mutex
        // before it sleeps, so the change cannot fall between the test and the sleep and have its
        // notification missed.
        const std::lock_guard lock(record_->mutex);
        stop_ = true;
    }
    record_->changed.notify_all();
    const std::lock_guard lock(threadMutex_);
    // False after an earlier join or without a Start, so the destructor can call Stop again.
    if (thread_.joinable())
        thread_.join();
}

void RecordingSoundOutput::Run(WaveStream& source, const std::function<void()>& ended) {
    std::vector<char> buffer(ReadLength);
    while (!stop_) {
        const auto read = source.Read(buffer.data(), ReadLength);
        // Taken only after the read, so a slow source does not keep a test from the record.
        const std::lock_guard lock(record_->mutex);
        record_->pcm.insert(record_->pcm.end(), buffer.begin(), buffer.begin() + read);
        if (read == 0)
            break;
    }
    {
        std::unique_lock lock(record_->mutex);
        record_->drained = true;
        record_->changed.notify_all();
        // Passes at once unless holdEnd is set. A held report waits for ReleaseEnd or Stop.
        record_->changed.wait(lock,
                              [this] { return !record_->holdEnd || record_->released || stop_; });
        ++record_->ends;
    }
    // Called with the mutex released, so the callback may use the record.
    ended();
}

RecordingSoundOutput::Installed::Installed() : Record(std::make_shared<SoundRecord>()) {
    SoundDevice::SetBackend(
        [record = Record] { return std::make_unique<RecordingSoundOutput>(record); });
}

RecordingSoundOutput::Installed::~Installed() {
    SoundDevice::SetBackend({});
}

} // namespace Corvane::Tessellon::Presentation::Testing
