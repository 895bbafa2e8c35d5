// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/audio/WaveFormatConversionStream.h"

#include "platform/mp3/Mp3FileReader.h"

#include <algorithm>
#include <stdexcept>

namespace Corvane::Tessellon::Presentation {

namespace {

// Frames decoded and dropped before a range's start: a frame may take its data from the ones
// before it (the bit reservoir), so the first frames after a skip can decode wrong.
constexpr int PrerollFrames = 2;
// An overview decodes at a quarter of the rate (MPG123_DOWN_SAMPLE 2 is 4:1), or half of it for
// the lower rates: the decoder gives only the standard rates, the lowest 8 kHz.
int OverviewDownSample(int sampleRate) {
    return sampleRate >= 32000 ? 2 : sampleRate >= 16000 ? 1 : 0;
}

std::int64_t SamplesAt(TimeSpan time, int sampleRate) {
    return time.Ticks() * sampleRate / TimeSpan::TicksPerSecond;
}

// 16-bit samples: as the file has its channels, or for an overview one channel at a low rate.
Mp3Decoder::Output OutputFor(const Mp3FileReader& reader, bool overview) {
    if (!overview)
        return {Mp3Decoder::Samples::Signed16, 0, 0};
    return {Mp3Decoder::Samples::Signed16, 1,
            OverviewDownSample(reader.Index().FirstAudioHeader().SampleRate())};
}

} // namespace

std::unique_ptr<WaveFormatConversionStream>
WaveFormatConversionStream::CreatePcmStream(Mp3FileReader& reader, const PcmRange& range) {
    return std::unique_ptr<WaveFormatConversionStream>(
        new WaveFormatConversionStream(reader, range));
}

WaveFormatConversionStream::WaveFormatConversionStream(Mp3FileReader& reader, const PcmRange& range)
    : reader_(reader),
      decoder_(
          reader.FileName(), [this] { return NextFrame(); }, OutputFor(reader, range.Overview)) {
    const Lead lead = range.From > TimeSpan() ? SkipBefore(range.From) : Lead();
    decoder_.FindFormat();
    const int rate = decoder_.SampleRate();
    format_ = {rate, decoder_.Channels()};
    if (lead.samples > 0 && lead.sampleRate > 0)
        discardBytes_ = lead.samples * rate / lead.sampleRate * format_.BlockAlign();
    if (range.To)
        remainingBytes_ = std::max<std::int64_t>(0, SamplesAt(*range.To - range.From, rate)) *
                          format_.BlockAlign();
}

WaveFormatConversionStream::Lead WaveFormatConversionStream::SkipBefore(TimeSpan from) {
    // Frame by frame, without the file's index: the window's thread starts previews this way.
    std::int64_t position = 0; // samples before the frame in hand
    bool first = true;
    while (const std::optional<Mp3Frame> frame = reader_.ReadNextFrame()) {
        const bool info = first && reader_.HasInfoFrame();
        first = false;
        if (info || frame->RawData().empty())
            continue;
        const int samples = frame->SampleCount();
        const std::int64_t start = SamplesAt(from, frame->SampleRate());
        if (position + (PrerollFrames + 1) * samples <= start) {
            position += samples;
            continue;
        }
        const auto data = frame->RawData();
        firstFrame_.assign(data.begin(), data.end());
        firstFrameFed_ = false;
        return {start - position, frame->SampleRate()};
    }
    return {};
}

std::int64_t WaveFormatConversionStream::Read(char* buffer, std::int64_t count) {
    if (!Discard())
        return 0;
    if (remainingBytes_)
        count = std::min(count, *remainingBytes_ / format_.BlockAlign() * format_.BlockAlign());
    const std::int64_t done = count > 0 ? Decode(buffer, count) : 0;
    if (remainingBytes_)
        *remainingBytes_ -= done;
    return done;
}

std::int64_t WaveFormatConversionStream::Decode(char* buffer, std::int64_t count) {
    if (!failure_.isEmpty())
        return 0;
    try {
        return static_cast<std::int64_t>(decoder_.Decode(buffer, static_cast<std::size_t>(count)));
    } catch (const std::runtime_error& error) {
        // A stream broken past its start ends there.
        failure_ = QString::fromUtf8(error.what());
        return 0;
    }
}

bool WaveFormatConversionStream::Discard() {
    char scrap[8192];
    const std::int64_t wholeBlocks = sizeof scrap / format_.BlockAlign() * format_.BlockAlign();
    while (discardBytes_ > 0) {
        const std::int64_t got = Decode(scrap, std::min(discardBytes_, wholeBlocks));
        if (got == 0)
            return false;
        discardBytes_ -= got;
    }
    return true;
}

std::span<const std::uint8_t> WaveFormatConversionStream::NextFrame() {
    if (!firstFrameFed_) {
        firstFrameFed_ = true;
        return firstFrame_;
    }
    while (const std::optional<Mp3Frame> frame = reader_.ReadNextFrame())
        if (!frame->RawData().empty())
            return frame->RawData();
    return {};
}

} // namespace Corvane::Tessellon::Presentation
