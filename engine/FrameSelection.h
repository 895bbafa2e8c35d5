#pragma once

#include "platform/framework/TimeSpan.h"
#include "platform/mp3/FrameIndex.h"

#include <cstdint>
#include <vector>

namespace Corvane::Tessellon::Presentation {

// Which frames of a track a join copies, found by arithmetic on the frames' sample counts: the
// time at a frame's end is the exact sum of the samples before it and its own, over their rates.
class FrameSelection {
public:
    struct Trim {
        TimeSpan Start; // zero: from the first frame
        TimeSpan End;
        bool TrimsEnd = false;      // false: to the last frame, whatever End says
        bool KeepFirst = false;     // the first frame is kept whatever Start says
        bool SkipInfoFrame = false; // a Xing, Info or VBRI frame of the track is left out
    };
    // Frames [First, End) in the index's numbering.
    struct Piece {
        std::int64_t First = 0;
        std::int64_t End = 0;
    };

    // The frames from the first whose end reaches Start up to and including the first whose end
    // lies past End, and the kept first frame; in file order, at most two pieces.
    static std::vector<Piece> Select(const FrameIndex& index, const Trim& trim);
};

} // namespace Corvane::Tessellon::Presentation
