// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/mp3/FrameEstimate.h"

#include "platform/mp3/FrameIndex.h"
#include "platform/mp3/Mp3FileReader.h"

#include <algorithm>
#include <optional>

namespace Corvane::Tessellon::Presentation {

namespace {

// The frames a header says the file holds, without its own frame.
std::optional<std::int64_t> PromisedFrames(const Mp3FileReader& reader) {
    // A Xing or Info header may leave out the count; the VBRI header is then tried, and with
    // neither the caller works the length out from bytes.
    if (reader.XingHeader() && reader.XingHeader()->Frames())
        return *reader.XingHeader()->Frames();
    if (reader.VbriHeader())
        return reader.VbriHeader()->Frames();
    return std::nullopt;
}

// Serves only the average bitrate of a variable stream; an empty result makes Of measure the bytes
// in the file instead.
std::optional<std::int64_t> PromisedBytes(const Mp3FileReader& reader) {
    if (reader.XingHeader() && reader.XingHeader()->Bytes())
        return *reader.XingHeader()->Bytes();
    if (reader.VbriHeader())
        return reader.VbriHeader()->Bytes();
    return std::nullopt;
}

} // namespace

FrameEstimate FrameEstimate::Read(const QString& path) {
    Mp3FileReader reader(path, FileWindow::Reading::Sparing);
    return Of(reader);
}

FrameEstimate FrameEstimate::Of(Mp3FileReader& reader) {
    FrameEstimate estimate;
    estimate.Stamp = reader.Stamp();
    const bool info = reader.HasInfoFrame();
    std::optional<std::int64_t> audioStart;
    std::int64_t sampledBytes = 0;
    int sampled = 0;
    int minBitRate = 0;
    int maxBitRate = 0;
    bool first = true;
    while (sampled < SampledFrames) {
        const auto frame = reader.ReadNextFrame();
        if (!frame)
            break;
        // The reader must not have handed out a frame before: only then is the first one read here
        // the header frame that HasInfoFrame speaks of.
        const bool infoFrame = first && info;
        first = false;
        if (infoFrame)
            continue;
        const int kbps = frame->BitRate() / 1000;
        // The first audio frame seeds both bounds; a minimum left at 0 would make every stream
        // look variable.
        if (!audioStart) {
            audioStart = frame->FileOffset();
            estimate.FirstAudioHeader = frame->Header();
            minBitRate = maxBitRate = kbps;
        }
        minBitRate = std::min(minBitRate, kbps);
        maxBitRate = std::max(maxBitRate, kbps);
        sampledBytes += frame->Header().FrameLength();
        ++sampled;
    }
    if (!audioStart)
        reader.RequireAudio(); // the only frame is a header frame: fails as the walk would
    // An Info header marks a constant stream, a Xing or VBRI header a variable one; without
    // either, the sampled frames tell.
    estimate.VariableBitRate = reader.XingHeader()   ? !reader.XingHeader()->IsInfo()
                               : reader.VbriHeader() ? true
                                                     : minBitRate != maxBitRate;
    const Mp3FrameHeader& header = estimate.FirstAudioHeader;
    const std::int64_t units = FrameIndex::UnitsPerFrame(header.SampleCount(), header.SampleRate());
    // Counts from the first audio frame, so neither the header frame nor anything before it
    // lengthens the estimate.
    const std::int64_t audioBytes = std::max<std::int64_t>(0, reader.AudioEnd() - *audioStart);
    std::int64_t audioUnits = 0;
    if (const auto promised = PromisedFrames(reader)) {
        // For example, 1,000,000 bytes at 128 kbit/s are 62.5 s, or 882,000,000 units. The product
        // is taken in 128 bits because bytes * 8 * UnitsPerSecond can outgrow 64.
        audioUnits = *promised * units;
    } else if (!estimate.VariableBitRate && header.BitRate() > 0) {
        // Padding makes the frames of a constant stream differ by a byte: bytes over bitrate.
        audioUnits = static_cast<std::int64_t>(static_cast<__int128>(audioBytes) * 8 *
                                               FrameIndex::UnitsPerSecond / header.BitRate());
    } else if (sampledBytes > 0) {
        // Scales by the mean length of the sampled frames: 16 frames of 8,000 bytes in all make
        // 1,000,000 bytes count as 2,000 frames.
        audioUnits = static_cast<std::int64_t>(static_cast<__int128>(audioBytes) * sampled * units /
                                               sampledBytes);
    }
    // The frames already read are a lower bound: a header that promises 10 frames where 16 were
    // sampled gives the length of 16.
    audioUnits = std::max(audioUnits, sampled * units);
    estimate.AudioTime = FrameIndex::UnitsToTime(audioUnits);
    if (!estimate.VariableBitRate || audioUnits == 0) {
        estimate.BitRate = minBitRate;
    } else {
        const std::int64_t bytes = PromisedBytes(reader).value_or(audioBytes);
        const auto numerator = static_cast<__int128>(bytes) * 8 * FrameIndex::UnitsPerSecond;
        const auto denominator = static_cast<__int128>(audioUnits) * 1000;
        // Half the denominator is added so that the division rounds to the nearest: 1,000,000
        // bytes over 53 s are 150.94 kbit/s, stored as 151.
        estimate.BitRate = static_cast<int>((numerator + denominator / 2) / denominator);
    }
    return estimate;
}

} // namespace Corvane::Tessellon::Presentation
