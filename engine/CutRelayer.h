// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "platform/mp3/FileWindow.h"
#include "platform/mp3/FrameIndex.h"
#include "platform/mp3/MainDataRelayer.h"

#include <cstdint>

namespace Corvane::Tessellon::Presentation {

// Reads the frames around a cut in a track and has their main data re-laid, so that the frames
// copied from the cut on carry the bit-reservoir bytes they need.
class CutRelayer {
public:
    CutRelayer() = delete;

    // For frames [first, end) of the track, copied from first on: the frames that replace the
    // first ones, and how long each lasts in FrameIndex units. Nothing at the track's first frame,
    // and nothing where the frames before the cut are of another run.
    struct Relaid {
        MainDataRelayer::Result Frames;
        std::int64_t UnitsPerFrame = 0;
    };
    static Relaid Relay(FileWindow& file, const FrameIndex& index, std::int64_t first,
                        std::int64_t end);
};

} // namespace Corvane::Tessellon::Presentation
