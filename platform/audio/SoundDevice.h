// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "platform/audio/SoundOutput.h"

#include <functional>
#include <memory>

namespace Corvane::Tessellon::Presentation {

// The system's default sound output, behind a replaceable backend: Qt Multimedia's by default,
// the null device where a machine has no sound output, a recording one in tests.
class SoundDevice {
public:
    // Opens an output on the default device; fails with a std::runtime_error when there is none.
    using Backend = std::function<std::unique_ptr<SoundOutput>()>;

    SoundDevice() = delete;

    static std::unique_ptr<SoundOutput> Open();
    // An empty backend restores Qt's. Set it on the window's thread while nothing plays.
    static void SetBackend(Backend backend);
    // Plays through QAudioSink on the default output device.
    static Backend QtBackend();
    // Plays nothing and reports the end at once, from a thread of its own.
    static Backend NullBackend();
};

} // namespace Corvane::Tessellon::Presentation
