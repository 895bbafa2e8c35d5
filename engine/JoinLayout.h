// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "platform/framework/TimeSpan.h"

#include <cstdint>
#include <vector>

namespace Corvane::Tessellon::Presentation {

// A place in a joined output: the time on its timeline as it plays (the encoder delay that
// players skip taken off) and the byte where the frame there begins.
struct OutputPoint {
    TimeSpan Time;
    std::int64_t Offset = 0;

    bool operator==(const OutputPoint&) const = default;
};

// Where a join put each track, read off the frames it wrote.
struct JoinLayout {
    std::vector<OutputPoint> TrackStarts; // one per track, in join order
    OutputPoint End;                      // after the last frame, at the end of the audio
};

} // namespace Corvane::Tessellon::Presentation
