// SPDX-License-Identifier: GPL-3.0-or-later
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
        // Where the track's audio begins as it plays, in FrameIndex units from the first frame's
        // start: the encoder delay and the decoder's own. Start and End count from there.
        std::int64_t Lead = 0;
    };
    // Frames [First, End) in the index's numbering.
    struct Piece {
        std::int64_t First = 0;
        std::int64_t End = 0;
    };

    // The frames from the first whose end reaches Start up to and including the first whose end
    // lies past End, both counted from Lead on, and the kept first frame; in file order, at most
    // two pieces.
    static std::vector<Piece> Select(const FrameIndex& index, const Trim& trim);

    // The delay, in samples, that makes a gapless player start the selected frames on the sample
    // at Start: the samples before it, less the decoder's DecoderDelay. The frames that hold the
    // PreRollGranules granules before the first one selected join the pieces first, as pre-roll.
    static int StartDelay(const FrameIndex& index, const Trim& trim, std::vector<Piece>& pieces);
    // The samples that a player decodes from the first selected frame on before the one at
    // Start, less DecoderDelay: the track's encoder delay where nothing is cut, negative where
    // that sample plays before the frame begins.
    static int LeadIn(const FrameIndex& index, const Trim& trim, const std::vector<Piece>& pieces);
    // The padding, in samples, that makes a gapless player end the selected frames on the sample
    // at End.
    static int EndPadding(const FrameIndex& index, const Trim& trim,
                          const std::vector<Piece>& pieces);
    // Whether the pieces hold a frame that carries audio.
    static bool HasAudio(const FrameIndex& index, const std::vector<Piece>& pieces);

    // The samples by which the decoding of MPEG audio lags its input.
    static constexpr int DecoderDelay = 529;
    // Samples of a Layer III granule, and the granules of pre-roll before a start cut.
    static constexpr int GranuleSamples = 576;
    static constexpr int PreRollGranules = 2;
};

} // namespace Corvane::Tessellon::Presentation
