// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/audio/WaveOut.h"

#include "platform/audio/SoundDevice.h"

#include <stdexcept>

namespace Corvane::Tessellon::Presentation {

// Plays a stream through a sound output and turns the end of playback into a signal on a thread of
// its own. Init must come before Play, which starts the waiting thread and then the output; the
// output's end report sets a flag that wakes the thread to emit PlaybackStopped.
WaveOut::WaveOut(WaveCallbackInfo) {}

WaveOut::~WaveOut() {
    Dispose();
}

void WaveOut::Init(WaveStream& source) {
    // Opened before the lock is taken, so a device that fails to open leaves the earlier source
    // and output as they were.
    std::unique_ptr<SoundOutput> output = SoundDevice::Open();
    const std::lock_guard lock(outputMutex_);
    source_ = &source;
    output_ = std::move(output);
}

void WaveOut::Play() {
    const std::lock_guard lock(outputMutex_);
    if (!output_)
        throw std::logic_error("WaveOut::Play before Init");
    {
        const std::lock_guard callbackLock(callbackMutex_);
        // Assigning to a joinable std::thread would terminate the program.
        if (!callbackThread_.joinable())
            callbackThread_ = std::thread([this] { AwaitEnd(); });
    }
    output_->Start(*source_, [this] { ReportEnd(); });
}

void WaveOut::Stop() {
    const std::lock_guard lock(outputMutex_);
    if (output_)
        output_->Stop();
}

void WaveOut::SetPaused(bool paused) {
    const std::lock_guard lock(outputMutex_);
    if (output_)
        output_->SetPaused(paused);
}

void WaveOut::Dispose() {
    {
        const std::lock_guard lock(outputMutex_);
        if (output_) {
            output_->Stop();
            output_.reset();
        }
    }
    // The output has reported its end by now, if it started; a waiting thread is let go.
    {
        const std::lock_guard lock(endMutex_);
        released_ = true;
    }
    endChanged_.notify_all();
    std::thread callback;
    {
        const std::lock_guard lock(callbackMutex_);
        // A handler calling Dispose is on this thread, which cannot join itself. Its handle stays
        // for a later Dispose from another thread.
        if (callbackThread_.joinable() && callbackThread_.get_id() != std::this_thread::get_id())
            callback = std::move(callbackThread_);
    }
    if (callback.joinable())
        callback.join();
}

void WaveOut::ReportEnd() {
    {
        const std::lock_guard lock(endMutex_);
        ended_ = true;
    }
    endChanged_.notify_all();
}

void WaveOut::AwaitEnd() {
    std::unique_lock lock(endMutex_);
    endChanged_.wait(lock, [this] { return ended_ || released_; });
    const bool ended = ended_;
    // Unlocked before the signal, as a handler may call Dispose, which takes this mutex.
    lock.unlock();
    if (ended)
        emit PlaybackStopped();
}

} // namespace Corvane::Tessellon::Presentation
