// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "engine/FrameSelection.h"
#include "platform/mp3/FileWindow.h"
#include "platform/mp3/FrameIndex.h"

#include <QCoreApplication>
#include <QString>
#include <cstdint>
#include <functional>
#include <optional>
#include <vector>

namespace Corvane::Tessellon::Presentation {

// Closes the gap that a track's padding and the next one's encoder delay leave where frames are
// copied: the last frames of the one and the first of the other are decoded, joined on their
// samples and encoded anew by lame, so that a few new frames bridge the copied ones. Frames
// only move in steps of a frame: what the two tracks' silence leaves over a whole number of
// frames is taken from where they overlap, cross-faded, so that no silence remains.
class SeamEncoder {
    Q_DECLARE_TR_FUNCTIONS(SeamEncoder)

public:
    SeamEncoder() = delete;

    // The last frames of a track, held back for the seam after it.
    struct Tail {
        std::vector<std::uint8_t> PreRoll; // the frames before, for their reservoir and overlap
        std::vector<std::uint8_t> Held;    // as copied where the seam stays open
        int PreRollFrames = 0;
        int HeldFrames = 0;
        int FrameSamples = 0;
        std::int64_t UnitsPerFrame = 0;
        int Padding = 0;
        int SampleRate = 0;
        bool Mono = false;
        bool operator==(const Tail&) const = default;
    };
    // The first frames of the track after a seam, decoded with the tail.
    struct Head {
        std::vector<std::uint8_t> Frames; // the pre-roll's, then those decoded with the tail
        int PreRollFrames = 0;            // before a start cut, for their reservoir and overlap
        int FrameCount = 0;
        int Delay = 0;
        bool operator==(const Head&) const = default;
    };
    // The new frames in place of a tail and of the next track's first frames.
    struct Seam {
        std::vector<std::uint8_t> Bytes;
        int Frames = 0;
        // The next track's frames that the new ones replace.
        int Replaced = 0;
        // Samples from the new frames' start to the next track's first sample as it plays, less
        // the decoder's delay.
        int LeadIn = 0;
        // The new frames' bitrate, kbit/s, where they keep one; else -1.
        int BitRate = 0;
    };

    // Takes the last frames of pieces into a tail; none, and why, where the track cannot end a
    // seam: a cut end, a LAME tag without padding, too few frames or none of Layer III.
    static std::optional<Tail> HoldBack(FileWindow& file, const FrameIndex& index,
                                        const FrameSelection::Trim& trim,
                                        std::vector<FrameSelection::Piece>& pieces, QString& why);
    // Takes the first frames of pieces of the track of index for the seam from tail; throws
    // std::runtime_error saying why the seam cannot be closed.
    static Head TakeHead(const Tail& tail, FileWindow& file, const FrameIndex& index,
                         const FrameSelection::Trim& trim,
                         const std::vector<FrameSelection::Piece>& pieces);
    // Encodes the seam from tail into head, on any thread; throws std::runtime_error saying why
    // it cannot. The same tail and head always give the same bytes.
    static Seam Encode(const Tail& tail, const Head& head,
                       const std::function<bool()>& stopRequested);
};

} // namespace Corvane::Tessellon::Presentation
