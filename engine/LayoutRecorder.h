// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "engine/JoinLayout.h"

#include <cstdint>
#include <vector>

namespace Corvane::Tessellon::Presentation {

// Learns where a join puts each track from the frames it writes: the byte where the track's
// first frame goes and the time at which its first sample plays, in FrameIndex units.
class LayoutRecorder {
public:
    // leadIn: how long after the start of its frames, in FrameIndex units, the track's first
    // sample plays.
    void TrackStarts(std::int64_t position, std::int64_t units, std::int64_t leadIn);
    // Once every frame is written: the times on the timeline that players show once they have
    // skipped the delay that the LAME tag states, the end before its padding.
    JoinLayout Finish(std::int64_t endPosition, std::int64_t units, int encoderDelay, int padding,
                      int sampleRate) const;

private:
    std::vector<std::int64_t> positions_;
    std::vector<std::int64_t> units_;
};

} // namespace Corvane::Tessellon::Presentation
