#include "engine/XingFrameCounter.h"

#include "platform/framework/WriteBytes.h"

#include <QIODevice>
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
                                QIODevice& output) {
    if (inputIndex != 0)
        return;
    firstXingHeader_ = xingHeader;
    outputStream_ = &output;
    xingPosition_ = output.pos();
}

void XingFrameCounter::AddVbriHeader(const std::optional<VbriHeader>& vbriHeader) {
    firstVbriHeader_ = vbriHeader;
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
    seekPoints_.push_back({frameCount_, units_, outputPosition});
    frameCount_ += frames;
    units_ += frames * unitsPerFrame;
    end_ = outputPosition + bytes;
}

void XingFrameCounter::Describe(bool variableBitRate, int encoderDelay, int padding) {
    variableBitRate_ = variableBitRate;
    encoderDelay_ = encoderDelay;
    padding_ = padding;
}

void XingFrameCounter::Update() {
    if (!firstXingHeader_ && !firstVbriHeader_)
        return;
    QIODevice& output = *outputStream_;
    const std::int64_t end = output.pos();
    const std::int64_t streamBytes = end - xingPosition_;
    // Readers count the frames after the header frame, as LAME writes them.
    const auto framesAfter = static_cast<std::uint32_t>(std::max<std::int64_t>(frameCount_ - 1, 0));
    const auto bytes = static_cast<std::uint32_t>(
        std::min<std::int64_t>(streamBytes, std::numeric_limits<std::uint32_t>::max()));
    std::span<const std::uint8_t> frame;
    if (firstXingHeader_) {
        XingHeader& xing = *firstXingHeader_;
        xing.SetFrames(framesAfter);
        xing.SetBytes(bytes);
        if (xing.Toc() && streamBytes > 0) {
            const auto toc = BuildToc(streamBytes);
            xing.SetToc(std::span<const std::uint8_t, XingHeader::TocSize>(toc));
        }
        if (variableBitRate_ && xing.IsInfo())
            xing.SetInfo(false);
        xing.SetDelayAndPadding(encoderDelay_, padding_);
        xing.ClearReplayGain();
        frame = xing.Mp3Frame().RawData();
    } else {
        VbriHeader& vbri = *firstVbriHeader_;
        vbri.Describe(framesAfter, bytes, [this](std::int64_t k) {
            return PositionAt<&SeekPoint::frame>(k + 1, frameCount_) - xingPosition_;
        });
        frame = vbri.Mp3Frame().RawData();
    }
    SeekStream(output, xingPosition_);
    WriteBytes(output, frame);
    SeekStream(output, end);
}

// Entry i is where i percent of the stream's time begins, in 1/256 of its bytes.
std::vector<std::uint8_t> XingFrameCounter::BuildToc(std::int64_t streamBytes) const {
    std::vector<std::uint8_t> toc(XingHeader::TocSize);
    for (int i = 0; i < XingHeader::TocSize; ++i) {
        const std::int64_t units = static_cast<std::int64_t>(static_cast<double>(units_) * i / 100);
        const double offset =
            static_cast<double>(PositionAt<&SeekPoint::units>(units, units_) - xingPosition_);
        toc[i] = static_cast<std::uint8_t>(
            std::clamp(std::floor(256.0 * offset / static_cast<double>(streamBytes)), 0.0, 255.0));
    }
    return toc;
}

// The output position at key (a frame number or a time), between the seek points around it. Of
// points at the same time (a header frame lasts none), the first is where that time begins.
template <std::int64_t XingFrameCounter::SeekPoint::*Key>
std::int64_t XingFrameCounter::PositionAt(std::int64_t key, std::int64_t endKey) const {
    const auto at =
        std::lower_bound(seekPoints_.begin(), seekPoints_.end(), key,
                         [](const SeekPoint& point, std::int64_t k) { return point.*Key < k; });
    if (at != seekPoints_.end() && (*at).*Key == key)
        return at->position;
    if (at == seekPoints_.begin())
        return xingPosition_;
    const SeekPoint& from = *std::prev(at);
    const std::int64_t toKey = at == seekPoints_.end() ? endKey : (*at).*Key;
    const std::int64_t toPosition = at == seekPoints_.end() ? end_ : at->position;
    if (toKey <= from.*Key)
        return from.position;
    const double share =
        static_cast<double>(key - from.*Key) / static_cast<double>(toKey - from.*Key);
    return from.position +
           static_cast<std::int64_t>(share * static_cast<double>(toPosition - from.position));
}

} // namespace Corvane::Tessellon::Presentation
