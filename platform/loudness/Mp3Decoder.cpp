// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/loudness/Mp3Decoder.h"

#include <mpg123.h>
#include <mutex>
#include <stdexcept>

namespace Corvane::Tessellon::Presentation {

namespace {

constexpr std::size_t SampleBytes = 1 << 16;
constexpr std::int64_t FeedBytes = 1 << 16;

void InitialiseOnce() {
    static std::once_flag once;
    std::call_once(once, [] { mpg123_init(); });
}

} // namespace

Mp3Decoder::Mp3Decoder(const QString& path, int channels, std::int64_t offset, std::int64_t length)
    : file_(path), left_(length), samples_(new float[SampleBytes / sizeof(float)]),
      bytes_(new char[FeedBytes]) {
    InitialiseOnce();
    if (!file_.open(QIODevice::ReadOnly) || !file_.seek(offset))
        Fail(file_.errorString());
    int error = MPG123_OK;
    handle_ = mpg123_new(nullptr, &error);
    if (!handle_)
        Fail(QString::fromUtf8(mpg123_plain_strerror(error)));
    mpg123_param(handle_, MPG123_ADD_FLAGS, MPG123_QUIET, 0);
    // The range is part of a stream: the delay and padding a LAME tag states are the whole's.
    mpg123_param(handle_, MPG123_REMOVE_FLAGS, MPG123_GAPLESS, 0);
    mpg123_format_none(handle_);
    const long* rates = nullptr;
    std::size_t rateCount = 0;
    mpg123_rates(&rates, &rateCount);
    const int layout = channels == 1 ? MPG123_MONO : MPG123_STEREO;
    for (std::size_t i = 0; i < rateCount; ++i)
        mpg123_format(handle_, rates[i], layout, MPG123_ENC_FLOAT_32);
    if (mpg123_open_feed(handle_) != MPG123_OK)
        Fail(QString::fromUtf8(mpg123_strerror(handle_)));
}

Mp3Decoder::~Mp3Decoder() {
    if (handle_)
        mpg123_delete(handle_);
}

std::span<const float> Mp3Decoder::Read() {
    for (;;) {
        std::size_t done = 0;
        const int result = mpg123_read(handle_, samples_.get(), SampleBytes, &done);
        if (result == MPG123_NEW_FORMAT) {
            long rate = 0;
            int channels = 0, encoding = 0;
            mpg123_getformat(handle_, &rate, &channels, &encoding);
            sampleRate_ = static_cast<int>(rate);
        }
        if (done > 0)
            return {samples_.get(), done / sizeof(float)};
        if (result == MPG123_NEED_MORE) {
            if (!Feed())
                return {};
        } else if (result != MPG123_OK && result != MPG123_NEW_FORMAT) {
            Fail(QString::fromUtf8(mpg123_strerror(handle_)));
        }
    }
}

bool Mp3Decoder::Feed() {
    if (left_ <= 0)
        return false;
    const qint64 read = file_.read(bytes_.get(), std::min(left_, FeedBytes));
    if (read <= 0)
        Fail(read < 0 ? file_.errorString() : tr("the file ends early"));
    left_ -= read;
    if (mpg123_feed(handle_, reinterpret_cast<const unsigned char*>(bytes_.get()),
                    static_cast<std::size_t>(read)) != MPG123_OK)
        Fail(QString::fromUtf8(mpg123_strerror(handle_)));
    return true;
}

void Mp3Decoder::Fail(const QString& what) const {
    throw std::runtime_error(
        tr("%1: cannot be decoded (%2)").arg(file_.fileName(), what).toStdString());
}

} // namespace Corvane::Tessellon::Presentation
