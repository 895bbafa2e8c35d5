// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "engine/FormatTarget.h"
#include "platform/mp3/FrameIndex.h"

#include <cstdint>

namespace Corvane::Tessellon::Presentation {

// What lame's copy of a track will be (Conversion), known from the track's walk before lame runs:
// the plan forecasts the seams beside a re-encoded track from it.
class ConversionForecast {
public:
    ConversionForecast() = delete;

    struct Copy {
        int FrameSamples = 0;
        int Delay = 0;
        int Padding = 0;
        std::int64_t AudioFrames = 0; // after its Info frame
        int FrameBytes = 0;           // of a frame without the padding byte
    };

    // lame keeps the samples a gapless player plays of the source, resampled to target's rate,
    // after its own delay, and pads its last frame to at least a granule past them, whole frames
    // over. Exact at the source's rate; resampled, lame's length lies within a sample of the
    // source's at the new rate (measured from 44.1 kHz to 8 to 48 kHz), so that the padding may
    // be one sample off.
    static Copy Of(const FrameIndex& source, const FormatTarget& target);
};

} // namespace Corvane::Tessellon::Presentation
