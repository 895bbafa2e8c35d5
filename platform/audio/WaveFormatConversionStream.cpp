// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/audio/WaveFormatConversionStream.h"

#include "platform/mp3/Mp3FileReader.h"

#include <algorithm>
#include <mpg123.h>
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

} // namespace

std::unique_ptr<WaveFormatConversionStream>
WaveFormatConversionStream::CreatePcmStream(Mp3FileReader& reader, const PcmRange& range) {
    return std::unique_ptr<WaveFormatConversionStream>(
        new WaveFormatConversionStream(reader, range));
}

WaveFormatConversionStream::WaveFormatConversionStream(Mp3FileReader& reader, const PcmRange& range)
    : reader_(reader) {
    SetUpDecoder(range.Overview);
    const Lead lead = range.From > TimeSpan() ? SkipBefore(range.From) : Lead();
    long rate = 0;
    int channels = 0;
    int encoding = 0;
    for (;;) {
        const int result = mpg123_getformat(decoder_, &rate, &channels, &encoding);
        if (result == MPG123_OK)
            break;
        if (result != MPG123_NEED_MORE)
            Fail(mpg123_strerror(decoder_));
        if (!FeedFrame())
            Fail(tr("no frame that the decoder accepts"));
    }
    format_ = {static_cast<int>(rate), channels};
    if (lead.samples > 0 && lead.sampleRate > 0)
        discardBytes_ = lead.samples * rate / lead.sampleRate * format_.BlockAlign();
    if (range.To)
        remainingBytes_ = std::max<std::int64_t>(0, SamplesAt(*range.To - range.From, rate)) *
                          format_.BlockAlign();
}

WaveFormatConversionStream::~WaveFormatConversionStream() {
    mpg123_delete(decoder_);
}

void WaveFormatConversionStream::SetUpDecoder(bool overview) {
    int error = MPG123_OK;
    decoder_ = mpg123_new(nullptr, &error);
    if (!decoder_)
        Fail(mpg123_plain_strerror(error));
    mpg123_param(decoder_, MPG123_ADD_FLAGS, MPG123_QUIET, 0);
    mpg123_param(decoder_, MPG123_REMOVE_FLAGS, MPG123_GAPLESS, 0);
    if (overview) {
        mpg123_param(decoder_, MPG123_ADD_FLAGS, MPG123_MONO_MIX, 0);
        mpg123_param(decoder_, MPG123_DOWN_SAMPLE,
                     OverviewDownSample(reader_.Index().FirstAudioHeader().SampleRate()), 0);
    }
    // Every rate the decoder knows, always as 16-bit samples.
    mpg123_format_none(decoder_);
    const long* rates = nullptr;
    size_t rateCount = 0;
    mpg123_rates(&rates, &rateCount);
    for (size_t i = 0; i < rateCount; ++i)
        mpg123_format(decoder_, rates[i], overview ? MPG123_MONO : MPG123_MONO | MPG123_STEREO,
                      MPG123_ENC_SIGNED_16);
    if (mpg123_open_feed(decoder_) != MPG123_OK)
        Fail(mpg123_strerror(decoder_));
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
        if (mpg123_feed(decoder_, data.data(), data.size()) != MPG123_OK)
            Fail(mpg123_strerror(decoder_));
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
    for (;;) {
        size_t done = 0;
        const int result = mpg123_read(decoder_, buffer, static_cast<size_t>(count), &done);
        if (done > 0)
            return static_cast<std::int64_t>(done);
        if (result == MPG123_NEED_MORE) {
            if (!FeedFrame())
                return 0;
        } else if (result != MPG123_OK && result != MPG123_NEW_FORMAT) {
            // A stream broken past its start ends there.
            //: %1 is the file, %2 the decoder's reason (in English).
            failure_ = tr("%1: cannot be decoded past this point: %2")
                           .arg(reader_.FileName(), QString::fromUtf8(mpg123_strerror(decoder_)));
            return 0;
        }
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

bool WaveFormatConversionStream::FeedFrame() {
    for (;;) {
        const std::optional<Mp3Frame> frame = reader_.ReadNextFrame();
        if (!frame)
            return false;
        const auto data = frame->RawData();
        if (data.empty())
            continue;
        if (mpg123_feed(decoder_, data.data(), data.size()) != MPG123_OK)
            Fail(mpg123_strerror(decoder_));
        return true;
    }
}

void WaveFormatConversionStream::Fail(const QString& what) const {
    //: %1 is the file, %2 the reason.
    throw std::runtime_error(
        tr("%1: cannot be decoded: %2").arg(reader_.FileName(), what).toStdString());
}

} // namespace Corvane::Tessellon::Presentation
