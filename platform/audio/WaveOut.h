// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "platform/audio/WaveCallbackInfo.h"

#include <QObject>
#include <condition_variable>
#include <memory>
#include <mutex>
#include <thread>

namespace Corvane::Tessellon::Presentation {

class SoundOutput;
class WaveStream;

// Plays a PCM stream on the default sound device (SoundDevice). The end of playback is reported
// by PlaybackStopped on the output's callback thread, never the caller's.
class WaveOut final : public QObject {
    Q_OBJECT

public:
    explicit WaveOut(WaveCallbackInfo callbackInfo);
    // Releases the output; must not run inside a PlaybackStopped handler (Dispose may).
    ~WaveOut() override;

    // Opens the default device for source, which must outlive the output. Fails with a
    // std::runtime_error ("No sound output device is available" where there is none).
    void Init(WaveStream& source);
    // Starts playing and returns; fails with a std::runtime_error when the device cannot start.
    void Play();
    // Ends playback. Any thread, any time; later calls do nothing.
    void Stop();
    // Holds playback or goes on; any thread.
    void SetPaused(bool paused);
    // Stops and closes the device; the stream is read no more once it returns. Any thread, also
    // inside a PlaybackStopped handler; later calls do nothing. Off the callback thread it also
    // waits until a running PlaybackStopped handler has returned.
    void Dispose();

signals:
    // Once per playback, when it has ended by itself or by Stop, on the callback thread.
    void PlaybackStopped();

private:
    void ReportEnd();
    void AwaitEnd();

    WaveStream* source_ = nullptr;
    std::mutex outputMutex_;
    std::unique_ptr<SoundOutput> output_;

    std::mutex endMutex_;
    std::condition_variable endChanged_;
    bool ended_ = false;
    bool released_ = false;
    std::mutex callbackMutex_;
    std::thread callbackThread_;
};

} // namespace Corvane::Tessellon::Presentation
