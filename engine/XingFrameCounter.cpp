// SPDX-License-Identifier: GPL-3.0-or-later
#include "engine/XingFrameCounter.h"

#include "platform/mp3/Mp3FrameHeader.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <stdexcept>

namespace Corvane::Tessellon::Presentation {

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
        if (mark_ && !mark_->thinned)
            mark_->thinned = seekPoints_;
        for (std::size_t i = 0; i < MaxSeekPoints / 2; ++i)
            seekPoints_[i] = {seekPoints_[2 * i].units, seekPoints_[2 * i].position,
                              seekPoints_[2 * i].frames + seekPoints_[2 * i + 1].frames};
        seekPoints_.resize(MaxSeekPoints / 2);
    }
    seekPoints_.push_back({units_, outputPosition, frames});
    frameCount_ += frames;
    units_ += frames * unitsPerFrame;
    end_ = outputPosition + bytes;
}

void XingFrameCounter::CountFrameBytes(std::int64_t outputPosition,
                                       std::span<const std::uint8_t> bytes, std::int64_t frames,
                                       std::int64_t unitsPerFrame) {
    std::size_t at = 0;
    for (; frames > 1 && CountsOneByOne() && at + Mp3FrameHeader::Size <= bytes.size(); --frames) {
        const auto header = Mp3FrameHeader::Parse(bytes.data() + at);
        if (!header || at + static_cast<std::size_t>(header->FrameLength()) > bytes.size())
            break;
        CountFrames(outputPosition + static_cast<std::int64_t>(at), header->FrameLength(), 1,
                    unitsPerFrame);
        at += static_cast<std::size_t>(header->FrameLength());
    }
    CountFrames(outputPosition + static_cast<std::int64_t>(at),
                static_cast<std::int64_t>(bytes.size() - at), frames, unitsPerFrame);
}

void XingFrameCounter::Mark() {
    mark_ = Marked{frameCount_, units_, end_, seekPoints_.size(), std::nullopt};
}

void XingFrameCounter::Restore() {
    if (!mark_)
        throw std::logic_error("XingFrameCounter: restored without a mark");
    if (mark_->thinned)
        seekPoints_ = std::move(*mark_->thinned);
    seekPoints_.resize(mark_->seekPoints);
    frameCount_ = mark_->frameCount;
    units_ = mark_->units;
    end_ = mark_->end;
    mark_.reset();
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
    // A constant stream under a header frame of a higher bitrate (at its own, the frame would
    // have no room for the tag) is not constant to readers that take the LAME tag's word for it
    // and reckon the length from the bitrate: it is described as varying, as its frames are.
    const bool constant =
        !variableBitRate_ && xing.Mp3Frame().Header().BitRate() == bitRate_ * 1000;
    xing.SetInfo(constant);
    if (constant)
        xing.SetLameBitRate(bitRate_);
    xing.SetDelayAndPadding(encoderDelay_, padding_);
    xing.ClearReplayGain();
    const auto frame = xing.Mp3Frame().RawData();
    return {frame.begin(), frame.end()};
}

// Entry i is where i percent of the stream's time begins, in 1/256 of its bytes.
std::vector<std::uint8_t> XingFrameCounter::BuildToc(std::int64_t streamBytes) const {
    std::vector<std::uint8_t> toc(XingHeader::TocSize);
    for (int i = 0; i < XingHeader::TocSize; ++i)
        toc[i] =
            TocEntry(static_cast<std::int64_t>(static_cast<double>(units_) * i / 100), streamBytes);
    return toc;
}

// Readers seek to the entry's share of the bytes, rounded down. Where the frame that holds the
// time was counted on its own, the entry is the first step at or after its start if that step
// still lies in it; elsewhere the step before the position between the points around the time.
// Of points at the same time (a header frame lasts none), the first is where that time begins.
std::uint8_t XingFrameCounter::TocEntry(std::int64_t units, std::int64_t streamBytes) const {
    const auto at =
        std::lower_bound(seekPoints_.begin(), seekPoints_.end(), units,
                         [](const SeekPoint& point, std::int64_t u) { return point.units < u; });
    const bool startsThere = at != seekPoints_.end() && at->units == units;
    std::int64_t position = xingPosition_;
    std::optional<std::int64_t> frameEnd;
    if (startsThere || at != seekPoints_.begin()) {
        const auto from = startsThere ? at : std::prev(at);
        const auto to = std::next(from);
        const std::int64_t toUnits = to == seekPoints_.end() ? units_ : to->units;
        const std::int64_t toPosition = to == seekPoints_.end() ? end_ : to->position;
        position = from->position;
        if (from->frames == 1)
            frameEnd = toPosition;
        else if (!startsThere && toUnits > from->units)
            position += static_cast<std::int64_t>(static_cast<double>(units - from->units) /
                                                  static_cast<double>(toUnits - from->units) *
                                                  static_cast<double>(toPosition - from->position));
    }
    const double steps =
        256.0 * static_cast<double>(position - xingPosition_) / static_cast<double>(streamBytes);
    double entry = std::floor(steps);
    const double up = std::ceil(steps);
    if (frameEnd &&
        xingPosition_ + static_cast<std::int64_t>(up * static_cast<double>(streamBytes) / 256.0) <
            *frameEnd)
        entry = up;
    return static_cast<std::uint8_t>(std::clamp(entry, 0.0, 255.0));
}

} // namespace Corvane::Tessellon::Presentation
