// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/audio/SoundDevice.h"

#include "platform/audio/NullSoundOutput.h"
#include "platform/audio/QtSoundOutput.h"

namespace Corvane::Tessellon::Presentation {

namespace {

// Holds the process's one backend in a function-local static, created with Qt's on first use. Open
// calls whichever is installed, so a change affects only outputs opened later; SetBackend swaps an
// empty function for Qt's, since calling it would throw.
SoundDevice::Backend& InstalledBackend() {
    static SoundDevice::Backend backend = SoundDevice::QtBackend();
    return backend;
}

} // namespace

std::unique_ptr<SoundOutput> SoundDevice::Open() {
    return InstalledBackend()();
}

void SoundDevice::SetBackend(Backend backend) {
    InstalledBackend() = backend ? std::move(backend) : QtBackend();
}

SoundDevice::Backend SoundDevice::QtBackend() {
    return [] { return std::make_unique<QtSoundOutput>(); };
}

SoundDevice::Backend SoundDevice::NullBackend() {
    return [] { return std::make_unique<NullSoundOutput>(); };
}

} // namespace Corvane::Tessellon::Presentation
