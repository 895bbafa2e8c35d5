// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <functional>

namespace Corvane::Tessellon::Presentation {

class WaveStream;

// One playback on a sound device: what a sound device backend makes.
class SoundOutput {
public:
    virtual ~SoundOutput() = default;

    // Begins to pull PCM from source on a thread of the device and returns. ended is called
    // exactly once, from any thread, when the source has been played to its end or after Stop;
    // it must return quickly. Fails with a std::runtime_error when the device cannot play.
    virtual void Start(WaveStream& source, std::function<void()> ended) = 0;
    // Ends playback; returns once the source is read no more. Any thread; later calls do nothing.
    virtual void Stop() = 0;
    // Holds playback where it is, or goes on from there. An output that plays nothing out loud
    // (it has read its source at Start) has nothing to hold: the default does nothing.
    virtual void SetPaused(bool) {}
};

} // namespace Corvane::Tessellon::Presentation
