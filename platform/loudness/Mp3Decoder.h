// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QCoreApplication>
#include <QFile>
#include <QString>
#include <cstdint>
#include <memory>
#include <span>

struct mpg123_handle_struct;

namespace Corvane::Tessellon::Presentation {

// Decodes a range of an MP3 file's frames with libmpg123 to 32-bit float samples, interleaved,
// in the channel count asked for (mono spread to both channels, stereo mixed down). A range may
// start inside a frame: the decoder finds the next one. Each object on one thread at a time.
class Mp3Decoder {
    Q_DECLARE_TR_FUNCTIONS(Mp3Decoder)

public:
    // Fails with a std::runtime_error naming the file when it cannot be opened.
    Mp3Decoder(const QString& path, int channels, std::int64_t offset, std::int64_t length);
    ~Mp3Decoder();
    Mp3Decoder(const Mp3Decoder&) = delete;
    Mp3Decoder& operator=(const Mp3Decoder&) = delete;

    // Of the samples Read gave last.
    int SampleRate() const { return sampleRate_; }
    // The next samples, some thousand per channel; empty at the end of the range. Valid until
    // the next call. Fails with a std::runtime_error naming the file when it cannot be decoded.
    std::span<const float> Read();

private:
    bool Feed();
    [[noreturn]] void Fail(const QString& what) const;

    QFile file_;
    std::int64_t left_;
    mpg123_handle_struct* handle_ = nullptr;
    int sampleRate_ = 0;
    std::unique_ptr<float[]> samples_;
    std::unique_ptr<char[]> bytes_;
};

} // namespace Corvane::Tessellon::Presentation
