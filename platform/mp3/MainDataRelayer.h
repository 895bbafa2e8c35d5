// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <cstdint>
#include <span>
#include <vector>

namespace Corvane::Tessellon::Presentation {

// Re-lays the main data of the Layer III frames after a cut, so that the first frames carry the
// bit-reservoir bytes they need instead of pointing into frames that were not copied. The audio
// is never decoded: the main data move between frames as bytes, each frame's main_data_begin
// (and CRC) is rewritten, and a frame gets a higher bitrate where it has no room for its data, or
// where that gives it room for the reservoir the next frame reaches back into. Re-laying ends at
// the first frame whose reservoir then holds the same bytes as in the source, so that every frame
// from there on is copied as it is: mostly the second.
class MainDataRelayer {
public:
    // Frames re-laid at most; a cut whose frames do not settle within them stays as it is.
    static constexpr int MaxFrames = 32;
    // Frames before a cut that the first frames' main data may begin in, at the lowest bitrates.
    static constexpr int FramesBefore = 16;

    struct Result {
        // Frames that replace the first Frames frames after the cut; none: copy them as they are.
        std::vector<std::uint8_t> Bytes;
        int Frames = 0;
        bool ChangedBitRate = false;
    };

    // before: the whole frames just before the cut, in the source's order (possibly none);
    // after: the whole frames from the cut on. toEnd tells that after holds every frame left to
    // copy of this stream. Frames that are not Layer III, a reservoir that points before the
    // bytes given and side information of impossible lengths leave the frames as they are.
    static Result Relay(std::span<const std::uint8_t> before, std::span<const std::uint8_t> after,
                        bool toEnd);
};

} // namespace Corvane::Tessellon::Presentation
