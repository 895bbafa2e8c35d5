// SPDX-License-Identifier: GPL-3.0-or-later
#include "engine/XingFrameCounter.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace Corvane::Tessellon::Presentation {

namespace {

// The seek tables have 100 entries or so; a few thousand points place each well within a
// second of where it belongs, at bounded memory whatever the length of the join.
constexpr std::size_t MaxSeekPoints = 4096;

} // namespace

void XingFrameCounter::AddInput(const std::optional<XingHeader>& xingHeader, int inputIndex,
                                std::int64_t outputPosition) {
    if (inputIndex != 0)
        return;
    firstXingHeader_ = xingHeader;
    xingPosition_ = outputPosition;
}

void XingFrameCounter::CountFrames(std::int64_t outputPosition, std::int64_t bytes,
                                   std::int64_t frames, std::int64_t unitsPerFrame) {
    if (frames <= 0)
        return;
    if (seekPoints_.size() == MaxSeekPoints) {
        for (std::size_t i = 0; i < MaxSeekPoints / 2; ++i)
            seekPoints_[i] = seekPoints_[2 * i];
        seekPoints_.resize(MaxSeekPoints / 2);
    }
    seekPoints_.push_back({units_, outputPosition});
    frameCount_ += frames;
    units_ += frames * unitsPerFrame;
    end_ = outputPosition + bytes;
}

void XingFrameCounter::Describe(bool variableBitRate, int bitRate, int encoderDelay, int padding) {
    variableBitRate_ = variableBitRate;
    bitRate_ = bitRate;
    encoderDelay_ = encoderDelay;
    padding_ = padding;
}

std::vector<std::uint8_t> XingFrameCounter::Update(std::int64_t end) {
    if (!firstXingHeader_)
        return {};
    const std::int64_t streamBytes = end - xingPosition_;
    XingHeader& xing = *firstXingHeader_;
    // Readers count the frames after the header frame, as LAME writes them.
    xing.SetFrames(static_cast<std::uint32_t>(std::max<std::int64_t>(frameCount_ - 1, 0)));
    xing.SetBytes(static_cast<std::uint32_t>(
        std::min<std::int64_t>(streamBytes, std::numeric_limits<std::uint32_t>::max())));
    if (xing.Toc() && streamBytes > 0) {
        const auto toc = BuildToc(streamBytes);
        xing.SetToc(std::span<const std::uint8_t, XingHeader::TocSize>(toc));
    }
    xing.SetInfo(!variableBitRate_);
    if (!variableBitRate_)
        xing.SetLameBitRate(bitRate_);
    xing.SetDelayAndPadding(encoderDelay_, padding_);
    xing.ClearReplayGain();
    const auto frame = xing.Mp3Frame().RawData();
    return {frame.begin(), frame.end()};
}

// Entry i is where i percent of the stream's time begins, in 1/256 of its bytes.
std::vector<std::uint8_t> XingFrameCounter::BuildToc(std::int64_t streamBytes) const {
    std::vector<std::uint8_t> toc(XingHeader::TocSize);
    for (int i = 0; i < XingHeader::TocSize; ++i) {
        const std::int64_t units = static_cast<std::int64_t>(static_cast<double>(units_) * i / 100);
        const double offset = static_cast<double>(PositionAt(units) - xingPosition_);
        toc[i] = static_cast<std::uint8_t>(
            std::clamp(std::floor(256.0 * offset / static_cast<double>(streamBytes)), 0.0, 255.0));
    }
    return toc;
}

// The output position at a time, between the seek points around it. Of points at the same time
// (a header frame lasts none), the first is where that time begins.
std::int64_t XingFrameCounter::PositionAt(std::int64_t units) const {
    const auto at =
        std::lower_bound(seekPoints_.begin(), seekPoints_.end(), units,
                         [](const SeekPoint& point, std::int64_t u) { return point.units < u; });
    if (at != seekPoints_.end() && at->units == units)
        return at->position;
    if (at == seekPoints_.begin())
        return xingPosition_;
    const SeekPoint& from = *std::prev(at);
    const std::int64_t toUnits = at == seekPoints_.end() ? units_ : at->units;
    const std::int64_t toPosition = at == seekPoints_.end() ? end_ : at->position;
    if (toUnits <= from.units)
        return from.position;
    const double share =
        static_cast<double>(units - from.units) / static_cast<double>(toUnits - from.units);
    return from.position +
           static_cast<std::int64_t>(share * static_cast<double>(toPosition - from.position));
}

} // namespace Corvane::Tessellon::Presentation
