// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/audio/NullSoundOutput.h"

namespace Corvane::Tessellon::Presentation {

// Reports the end from a thread begun in Start and joined in Stop; the destructor calls Stop
// because destroying a joinable std::thread terminates the program.
NullSoundOutput::~NullSoundOutput() {
    Stop();
}

void NullSoundOutput::Start(WaveStream&, std::function<void()> ended) {
    const std::lock_guard lock(mutex_);
    reporter_ = std::thread(std::move(ended));
}

void NullSoundOutput::Stop() {
    const std::lock_guard lock(mutex_);
    if (reporter_.joinable())
        reporter_.join();
}

} // namespace Corvane::Tessellon::Presentation
