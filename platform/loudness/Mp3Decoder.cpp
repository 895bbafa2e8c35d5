// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/loudness/Mp3Decoder.h"

#include <QFile>
#include <mpg123.h>
#include <mutex>
#include <stdexcept>

namespace Corvane::Tessellon::Presentation {

namespace {

// Decodes MPEG audio with mpg123, which is fed from a callback instead of opening the file itself.
// When the library asks for more, Feed passes on the next bytes from input_, and an empty span
// marks the end. Read fills a buffer of its own, while ReadFrame hands out one frame at a time
// with its position. FindFormat can be called before decoding to learn the rate and channels; a
// later change of format is taken up along the way.
constexpr std::size_t SampleBytes = 1 << 16;
constexpr std::int64_t FeedBytes = 1 << 16;

void InitialiseOnce() {
    // Decoders may be made on several threads, and the library has to be initialised once before
    // the first handle.
    static std::once_flag once;
    std::call_once(once, [] { mpg123_init(); });
}

// length bytes of an open file, a block at a time.
Mp3Decoder::Input FileRange(std::shared_ptr<QFile> file, std::int64_t length,
                            std::function<void(const QString&)> fail) {
    // Shared because a std::function may copy the closure. The span returned points into this
    // buffer, so the next call overwrites it.
    auto bytes = std::make_shared<std::vector<std::uint8_t>>(FeedBytes);
    return [=, left = length]() mutable -> std::span<const std::uint8_t> {
        if (left <= 0)
            return {};
        // Stops at the end of the range: a length of 100000 is read as at most 65536 bytes and
        // then the rest.
        const qint64 read =
            file->read(reinterpret_cast<char*>(bytes->data()), std::min(left, FeedBytes));
        // Reading nothing while bytes are still due means a truncated file. fail must throw, as a
        // negative read would turn into a huge size below.
        if (read <= 0)
            fail(read < 0 ? file->errorString() : Mp3Decoder::tr("the file ends early"));
        left -= read;
        return {bytes->data(), static_cast<std::size_t>(read)};
    };
}

} // namespace

Mp3Decoder::Mp3Decoder(const QString& fileName, Input input, const Output& output)
    : fileName_(fileName), input_(std::move(input)) {
    InitialiseOnce();
    int error = MPG123_OK;
    handle_ = mpg123_new(nullptr, &error);
    if (!handle_)
        Fail(QString::fromUtf8(mpg123_plain_strerror(error)));
    mpg123_param(handle_, MPG123_ADD_FLAGS, MPG123_QUIET, 0);
    // Without gapless handling the encoder's padding stays in the output and is not trimmed.
    mpg123_param(handle_, MPG123_REMOVE_FLAGS, MPG123_GAPLESS, 0);
    if (output.channels == 1)
        mpg123_param(handle_, MPG123_ADD_FLAGS, MPG123_MONO_MIX, 0);
    if (output.downSample > 0)
        mpg123_param(handle_, MPG123_DOWN_SAMPLE, output.downSample, 0);
    // Clears the accepted formats, so that just the chosen encoding is allowed, at each rate the
    // library supports. Read and ReadFrame rely on this when they treat the bytes as floats.
    mpg123_format_none(handle_);
    const long* rates = nullptr;
    std::size_t rateCount = 0;
    mpg123_rates(&rates, &rateCount);
    // A channel count other than 1 or 2 accepts both layouts and leaves the stream's own.
    const int layout = output.channels == 1   ? MPG123_MONO
                       : output.channels == 2 ? MPG123_STEREO
                                              : MPG123_MONO | MPG123_STEREO;
    const int encoding =
        output.samples == Samples::Float32 ? MPG123_ENC_FLOAT_32 : MPG123_ENC_SIGNED_16;
    for (std::size_t i = 0; i < rateCount; ++i)
        mpg123_format(handle_, rates[i], layout, encoding);
    if (mpg123_open_feed(handle_) != MPG123_OK)
        Fail(QString::fromUtf8(mpg123_strerror(handle_)));
}

Mp3Decoder::Mp3Decoder(const QString& path, int channels, std::int64_t offset, std::int64_t length)
    : Mp3Decoder(path, {}, {Samples::Float32, channels, 0}) {
    const auto file = std::make_shared<QFile>(path);
    // The delegated constructor has finished, so a throw from here on still runs the destructor,
    // which frees the handle.
    if (!file->open(QIODevice::ReadOnly) || !file->seek(offset))
        Fail(file->errorString());
    // Replaces the empty input passed above before anything is fed. It captures this, so it is
    // valid only while the decoder stays at its address.
    input_ = FileRange(file, length, [this](const QString& what) { Fail(what); });
}

Mp3Decoder::~Mp3Decoder() {
    if (handle_)
        mpg123_delete(handle_);
}

void Mp3Decoder::FindFormat() {
    // Feeds until the library has parsed enough to name a format; input that ends before that is a
    // failure.
    for (;;) {
        long rate = 0;
        int channels = 0, encoding = 0;
        const int result = mpg123_getformat(handle_, &rate, &channels, &encoding);
        if (result == MPG123_OK) {
            sampleRate_ = static_cast<int>(rate);
            channels_ = channels;
            return;
        }
        if (result != MPG123_NEED_MORE)
            Fail(QString::fromUtf8(mpg123_strerror(handle_)));
        if (!Feed())
            Fail(tr("no frame that the decoder accepts"));
    }
}

void Mp3Decoder::TakeFormat() {
    long rate = 0;
    int channels = 0, encoding = 0;
    mpg123_getformat(handle_, &rate, &channels, &encoding);
    sampleRate_ = static_cast<int>(rate);
    channels_ = channels;
}

std::size_t Mp3Decoder::Decode(char* buffer, std::size_t count) {
    for (;;) {
        std::size_t done = 0;
        const int result = mpg123_read(handle_, buffer, count, &done);
        if (result == MPG123_NEW_FORMAT)
            TakeFormat();
        // Bytes can arrive together with a request for more input, so they are returned before
        // feeding. 0 is thus returned only at the end of the input.
        if (done > 0)
            return done;
        if (result == MPG123_NEED_MORE) {
            if (!Feed())
                return 0;
        } else if (result != MPG123_OK && result != MPG123_NEW_FORMAT) {
            Fail(QString::fromUtf8(mpg123_strerror(handle_)));
        }
    }
}

std::span<const float> Mp3Decoder::Read() {
    // Made on the first call and reused, so a span is valid until the next Read. It holds 16384
    // floats, or 8192 stereo frames.
    if (!samples_)
        samples_.reset(new float[SampleBytes / sizeof(float)]);
    const std::size_t done = Decode(reinterpret_cast<char*>(samples_.get()), SampleBytes);
    return {samples_.get(), done / sizeof(float)};
}

std::span<const float> Mp3Decoder::ReadFrame(std::int64_t& position) {
    for (;;) {
        off_t frame = 0;
        unsigned char* audio = nullptr;
        std::size_t bytes = 0;
        const int result = mpg123_decode_frame(handle_, &frame, &audio, &bytes);
        if (result == MPG123_NEW_FORMAT) {
            TakeFormat();
        } else if (result == MPG123_NEED_MORE) {
            if (!Feed())
                return {};
        } else if (result != MPG123_OK) {
            Fail(QString::fromUtf8(mpg123_strerror(handle_)));
        }
        if (bytes > 0) {
            position = mpg123_framepos(handle_);
            // The samples lie in the library's own buffer and must be used before the next
            // decoding call. At the end of the input, position is left as it was.
            return {reinterpret_cast<const float*>(audio), bytes / sizeof(float)};
        }
    }
}

bool Mp3Decoder::Feed() {
    const std::span<const std::uint8_t> bytes = input_();
    if (bytes.empty())
        return false;
    // mpg123 copies the bytes, so the input may reuse its buffer for the next block.
    if (mpg123_feed(handle_, bytes.data(), bytes.size()) != MPG123_OK)
        Fail(QString::fromUtf8(mpg123_strerror(handle_)));
    return true;
}

// Does not return, and callers rely on that to go no further after a failure.
void Mp3Decoder::Fail(const QString& what) const {
    //: %1 is the file, %2 the reason (the decoder's in English).
    throw std::runtime_error(tr("%1: cannot be decoded (%2)").arg(fileName_, what).toStdString());
}

} // namespace Corvane::Tessellon::Presentation
