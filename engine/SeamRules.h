// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "platform/framework/TimeSpan.h"
#include "platform/mp3/FrameIndex.h"

#include <cstdint>
#include <functional>
#include <optional>

namespace Corvane::Tessellon::Presentation {

// What decides whether the gap at a seam closes, and how many frames closing it takes out: all
// of it known from the tracks' walks (or from what lame's copy of a re-encoded track will be)
// before a frame is read. The seam encoder gathers its frames by these rules, and the plan
// forecasts the closed joins' length by the same ones.
class SeamRules {
public:
    SeamRules() = delete;

    // Why a seam stays open, told before any frame is read; a track too short for the pre-roll
    // before its held frames is told by PreRollStart, and padding and delay too long for new
    // frames by FramesTakenOut.
    enum class Refusal {
        None,
        NoPadding,     // its LAME tag states no padding
        NotLayerThree, // it is not of one Layer III format
        Padding,       // its padding is more than the held frames or less than the decoder delay
        NoDelay,       // its LAME tag states no delay
        Formats,       // the two differ in format
        TooShortAfter, // it has too few frames to decode with the tail
    };

    // The format of a track's frames, as a seam needs it.
    struct Format {
        bool LayerThree = false; // Layer III throughout, of one format
        int FrameSamples = 0;
        int SampleRate = 0;
        bool Mono = false;
    };
    static Format FormatOf(const FrameIndex& index);

    // The frames held back before a seam, and as many of the next track's, that are encoded anew.
    static int SeamFrames(int frameSamples);
    // The frames lame encodes before the new ones, and after them, and leaves out.
    static int LeadFrames(int frameSamples);
    static int TrailFrames(int frameSamples) { return LeadFrames(frameSamples); }
    // The next track's frames decoded with the tail.
    static int DecodedAfter(int frameSamples) {
        return SeamFrames(frameSamples) + TrailFrames(frameSamples) + 1;
    }
    static constexpr int MaxNewFrames = 4;

    // Why a track cannot end a seam, its length aside (PreRollStart tells that). padding is the
    // samples past the end cut where there is one, else its LAME tag's.
    static Refusal EndRefusal(const Format& format, std::optional<int> padding);
    // The frames and padding that end a track on its cut at end, counted from lead samples after
    // the first frame's start: the first frame whose end lies past it is the last kept, and a
    // decoder plays the DecoderDelay samples after the cut from it.
    struct CutEnd {
        std::int64_t Frames = 0; // audio frames kept from the first on
        int Padding = 0;
    };
    static CutEnd EndAt(TimeSpan end, int lead, const Format& format);
    // The first frame of the decoding before the held ones, which start at held, in a piece of
    // frames from first on; none where that lies before first. bytes gives a frame's length.
    static std::optional<std::int64_t>
    PreRollStart(std::int64_t first, std::int64_t held, int frameSamples,
                 const std::function<std::int64_t(std::int64_t frame)>& bytes);
    // Why a track cannot start the seam after a track of format before; frames are those of its
    // first piece, delay the samples before its first one as it plays (see StartAt).
    static Refusal StartRefusal(const Format& before, const Format& after, std::optional<int> delay,
                                std::int64_t frames);
    // The first frame kept of a track that starts on a cut at start, counted as EndAt counts,
    // and the samples decoded from it before the cut, less DecoderDelay.
    struct CutStart {
        std::int64_t Frame = 0; // among the audio frames
        int Delay = 0;
    };
    static CutStart StartAt(TimeSpan start, int lead, const Format& format);
    // The frames that closing the seam takes out of the output: the padding and the delay in
    // whole frames; none where the new frames left would not be one to MaxNewFrames.
    static std::optional<int> FramesTakenOut(int padding, int delay, int frameSamples);
};

} // namespace Corvane::Tessellon::Presentation
