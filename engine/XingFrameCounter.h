#pragma once

#include "platform/mp3/XingHeader.h"

#include <cstdint>
#include <optional>
#include <utility>
#include <vector>

class QIODevice;

namespace Corvane::Tessellon::Presentation {

// Counts the frames of one join and finally rewrites the first track's Xing frame so that it
// describes the joined stream: its frame count, its byte count, its seek table and the LAME tag's
// CRC.
class XingFrameCounter {
public:
    // Called once per track before its frames; only the first track's header is kept.
    void AddInput(const std::optional<XingHeader>& xingHeader, int inputIndex, QIODevice& output);
    // Called for every frame written, with where it starts in the output and its length in
    // seconds.
    void CountFrame(std::int64_t outputPosition, double seconds);
    // Called once after the last track, with the output positioned at the end of the last frame.
    void Update();

    int FrameCount() const { return frameCount_; }
    std::int64_t XingPosition() const { return xingPosition_; }
    const std::optional<XingHeader>& FirstXingHeader() const { return firstXingHeader_; }

private:
    std::vector<std::uint8_t> BuildToc(std::int64_t streamBytes) const;
    std::int64_t PositionAt(double seconds) const;

    int frameCount_ = 0;
    std::int64_t xingPosition_ = 0;
    std::optional<XingHeader> firstXingHeader_;
    QIODevice* outputStream_ = nullptr;

    // A thinned record of (time, output position) at frame starts, for the seek table.
    std::vector<std::pair<double, std::int64_t>> seekPoints_;
    int seekStride_ = 1;
    double elapsed_ = 0;
};

} // namespace Corvane::Tessellon::Presentation
