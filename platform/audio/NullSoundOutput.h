// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "platform/audio/SoundOutput.h"

#include <mutex>
#include <thread>

namespace Corvane::Tessellon::Presentation {

// A sound output that plays nothing and reports the end at once, from a thread of its own: it
// stands in where the machine has no sound output.
class NullSoundOutput final : public SoundOutput {
public:
    ~NullSoundOutput() override;

    void Start(WaveStream& source, std::function<void()> ended) override;
    void Stop() override;

private:
    std::mutex mutex_;
    std::thread reporter_;
};

} // namespace Corvane::Tessellon::Presentation
