#include "platform/audio/WaveFormatConversionStream.h"

#include "platform/mp3/Mp3FileReader.h"

#include <mpg123.h>
#include <stdexcept>

namespace Corvane::Tessellon::Presentation {

std::unique_ptr<WaveFormatConversionStream>
WaveFormatConversionStream::CreatePcmStream(Mp3FileReader& reader) {
    return std::unique_ptr<WaveFormatConversionStream>(new WaveFormatConversionStream(reader));
}

WaveFormatConversionStream::WaveFormatConversionStream(Mp3FileReader& reader) : reader_(reader) {
    int error = MPG123_OK;
    decoder_ = mpg123_new(nullptr, &error);
    if (!decoder_)
        Fail(mpg123_plain_strerror(error));
    mpg123_param(decoder_, MPG123_ADD_FLAGS, MPG123_QUIET, 0);
    mpg123_param(decoder_, MPG123_REMOVE_FLAGS, MPG123_GAPLESS, 0);
    // Every rate the decoder knows, always as 16-bit samples.
    mpg123_format_none(decoder_);
    const long* rates = nullptr;
    size_t rateCount = 0;
    mpg123_rates(&rates, &rateCount);
    for (size_t i = 0; i < rateCount; ++i)
        mpg123_format(decoder_, rates[i], MPG123_MONO | MPG123_STEREO, MPG123_ENC_SIGNED_16);
    if (mpg123_open_feed(decoder_) != MPG123_OK)
        Fail(mpg123_strerror(decoder_));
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
            Fail("no frame that the decoder accepts");
    }
    format_ = {static_cast<int>(rate), channels};
}

WaveFormatConversionStream::~WaveFormatConversionStream() {
    mpg123_delete(decoder_);
}

std::int64_t WaveFormatConversionStream::Read(char* buffer, std::int64_t count) {
    for (;;) {
        size_t done = 0;
        const int result = mpg123_read(decoder_, buffer, static_cast<size_t>(count), &done);
        if (done > 0)
            return static_cast<std::int64_t>(done);
        if (result == MPG123_NEED_MORE) {
            if (!FeedFrame())
                return 0;
        } else if (result != MPG123_OK && result != MPG123_NEW_FORMAT) {
            // A stream broken past its start ends the preview there.
            return 0;
        }
    }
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

void WaveFormatConversionStream::Fail(const char* what) const {
    throw std::runtime_error(
        QStringLiteral("%1: cannot be decoded: %2").arg(reader_.FileName(), what).toStdString());
}

} // namespace Corvane::Tessellon::Presentation
