// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "platform/mp3/XingHeader.h"

#include <cstdint>
#include <optional>
#include <span>
#include <vector>

namespace Corvane::Tessellon::Presentation {

// Counts the frames of one join and finally makes the output's Xing or Info frame describe the
// joined stream: the frames after it, the bytes from it to the end, a seek table, and the LAME
// tag's delay, padding and CRC.
class XingFrameCounter {
public:
    // Called once per track before its frames; only the first track's header is kept, as the
    // frame at outputPosition.
    void AddInput(const std::optional<XingHeader>& xingHeader, int inputIndex,
                  std::int64_t outputPosition);
    // Called for consecutive frames written from outputPosition on: their bytes, their count and
    // how long each lasts, in FrameIndex units.
    void CountFrames(std::int64_t outputPosition, std::int64_t bytes, std::int64_t frames,
                     std::int64_t unitsPerFrame);
    // As CountFrames, for frames held in memory: one by one where CountsOneByOne.
    void CountFrameBytes(std::int64_t outputPosition, std::span<const std::uint8_t> bytes,
                         std::int64_t frames, std::int64_t unitsPerFrame);
    // Whether the output is still short enough that each frame should be counted on its own:
    // its seek table then puts every entry on the start of the frame that holds its time, where
    // points further apart, between frames of other sizes, would point into a neighbour.
    bool CountsOneByOne() const { return frameCount_ < FramesCountedOneByOne; }
    // What the rewritten header says beyond the counts: whether the frames vary in bitrate, the
    // bitrate of frames that do not (kbit/s), and the LAME tag's encoder delay and padding.
    void Describe(bool variableBitRate, int bitRate, int encoderDelay, int padding);
    // Called once after the last track, with end the output position after its last frame: the
    // bytes of the first track's header frame that describe the joined stream, to be written
    // over that frame; none when the output has no header frame.
    std::vector<std::uint8_t> Update(std::int64_t end);

    // Remembers the count so far; Restore goes back to it, as when the frames counted since are
    // taken out of the output again. One mark at a time.
    void Mark();
    void Restore();

    // How long the frames counted so far last, in FrameIndex units, and where they end.
    std::int64_t Units() const { return units_; }
    // As Describe was told.
    int EncoderDelay() const { return encoderDelay_; }
    int Padding() const { return padding_; }
    std::int64_t XingPosition() const { return xingPosition_; }

private:
    // The seek tables have 100 entries or so; a few thousand points place each well within a
    // second of where it belongs, at bounded memory whatever the length of the join. Frames
    // counted one by one take half of them, so that a short output keeps every frame's start.
    static constexpr std::size_t MaxSeekPoints = 4096;
    static constexpr std::int64_t FramesCountedOneByOne = MaxSeekPoints / 2;
    struct SeekPoint {
        std::int64_t units;
        std::int64_t position;
        std::int64_t frames; // from here to the next point
    };
    std::vector<std::uint8_t> BuildToc(std::int64_t streamBytes) const;
    std::uint8_t TocEntry(std::int64_t units, std::int64_t streamBytes) const;

    std::int64_t frameCount_ = 0;
    std::int64_t xingPosition_ = 0;
    std::optional<XingHeader> firstXingHeader_;
    bool variableBitRate_ = false;
    int bitRate_ = 0;
    int encoderDelay_ = 0;
    int padding_ = 0;

    // A thinned record of where frames start, for the seek tables.
    std::vector<SeekPoint> seekPoints_;
    std::int64_t units_ = 0;
    std::int64_t end_ = 0;

    // The counts at the mark; the seek points are copied only where thinning them would lose
    // the ones marked.
    struct Marked {
        std::int64_t frameCount;
        std::int64_t units;
        std::int64_t end;
        std::size_t seekPoints;
        std::optional<std::vector<SeekPoint>> thinned;
    };
    std::optional<Marked> mark_;
};

} // namespace Corvane::Tessellon::Presentation
