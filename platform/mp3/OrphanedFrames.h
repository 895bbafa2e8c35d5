// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <cstdint>
#include <span>
#include <vector>

namespace Corvane::Tessellon::Presentation {

// The Layer III frames at the start of a stream whose main data begin before it, in the
// reservoir of frames that are not there. A decoder that starts on such a frame plays it as
// silence; after another frame it would take that frame's bytes for the missing ones and play
// noise. Silenced, such a frame plays as silence wherever it stands, and its bytes still hold the
// reservoir that the frames after it reach back into.
class OrphanedFrames {
public:
    OrphanedFrames() = delete;

    // Frames from a stream's start that can be orphaned at most: every frame's bytes after its
    // side information count towards the reservoir, 3 at the least (MPEG-2, 8 kbit/s at 24 kHz),
    // and main_data_begin points back 255 bytes at most there, 511 at MPEG-1 (whose frames hold
    // 60 at the least).
    static constexpr int MaxFrames = 86;

    // A frame's header and side information, rewritten to carry no main data (and its CRC anew),
    // to be put at Offset in place of the frame's first bytes.
    struct Silenced {
        std::int64_t Offset = 0;
        std::vector<std::uint8_t> Bytes;
    };

    // frames: the whole frames of a stream from its first on. Frames that are not Layer III, or
    // too short for their side information, end the search.
    static std::vector<Silenced> Silence(std::span<const std::uint8_t> frames);
};

} // namespace Corvane::Tessellon::Presentation
