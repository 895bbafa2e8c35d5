// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "platform/audio/WaveFormat.h"

#include <cstdint>

namespace Corvane::Tessellon::Presentation {

// A source of PCM that is read from start to end.
class WaveStream {
public:
    virtual ~WaveStream() = default;

    virtual const WaveFormat& Format() const = 0;
    // Up to count bytes into buffer; 0 only at the end. A stream may ask for a count that is a
    // multiple of Format().BlockAlign().
    virtual std::int64_t Read(char* buffer, std::int64_t count) = 0;
};

} // namespace Corvane::Tessellon::Presentation
