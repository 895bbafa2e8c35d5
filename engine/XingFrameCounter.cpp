#include "engine/XingFrameCounter.h"

#include "platform/framework/WriteBytes.h"

#include <QIODevice>
#include <algorithm>
#include <cmath>
#include <limits>
#include <stdexcept>

namespace Corvane::Tessellon::Presentation {

namespace {

// The seek table has 100 entries; a few thousand points place each well within a frame or two
// of where it belongs, at bounded memory whatever the length of the join.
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

void XingFrameCounter::CountFrame(std::int64_t outputPosition, double seconds) {
    if (frameCount_ % seekStride_ == 0) {
        if (seekPoints_.size() == MaxSeekPoints) {
            for (std::size_t i = 0; i < MaxSeekPoints / 2; ++i)
                seekPoints_[i] = seekPoints_[2 * i];
            seekPoints_.resize(MaxSeekPoints / 2);
            seekStride_ *= 2;
        }
        if (frameCount_ % seekStride_ == 0)
            seekPoints_.emplace_back(elapsed_, outputPosition);
    }
    elapsed_ += seconds;
    ++frameCount_;
}

void XingFrameCounter::Update() {
    if (!firstXingHeader_)
        return;
    QIODevice& output = *outputStream_;
    const std::int64_t end = output.pos();
    const std::int64_t streamBytes = end - xingPosition_;
    firstXingHeader_->SetFrames(static_cast<std::uint32_t>(frameCount_));
    if (streamBytes <= std::numeric_limits<std::uint32_t>::max())
        firstXingHeader_->SetBytes(static_cast<std::uint32_t>(streamBytes));
    if (firstXingHeader_->Toc() && streamBytes > 0) {
        const auto toc = BuildToc(streamBytes);
        firstXingHeader_->SetToc(std::span<const std::uint8_t, XingHeader::TocSize>(toc));
    }
    SeekStream(output, xingPosition_);
    WriteBytes(output, firstXingHeader_->Mp3Frame().RawData());
    SeekStream(output, end);
}

// Entry i is where i percent of the stream's time begins, in 1/256 of its bytes.
std::vector<std::uint8_t> XingFrameCounter::BuildToc(std::int64_t streamBytes) const {
    std::vector<std::uint8_t> toc(XingHeader::TocSize);
    for (int i = 0; i < XingHeader::TocSize; ++i) {
        const double offset = static_cast<double>(PositionAt(elapsed_ * i / 100) - xingPosition_);
        toc[i] = static_cast<std::uint8_t>(
            std::clamp(std::floor(256.0 * offset / static_cast<double>(streamBytes)), 0.0, 255.0));
    }
    return toc;
}

std::int64_t XingFrameCounter::PositionAt(double seconds) const {
    const auto after = std::upper_bound(
        seekPoints_.begin(), seekPoints_.end(), seconds,
        [](double t, const std::pair<double, std::int64_t>& point) { return t < point.first; });
    return after == seekPoints_.begin() ? xingPosition_ : std::prev(after)->second;
}

} // namespace Corvane::Tessellon::Presentation
