// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QCoreApplication>
#include <QString>
#include <cstdint>
#include <functional>
#include <memory>
#include <span>

struct mpg123_handle_struct;

namespace Corvane::Tessellon::Presentation {

// Decodes MP3 frames with libmpg123 to PCM, interleaved: the one decoder of the preview, the
// waveform and the loudness pass. No gapless trimming: what is decoded is often a part of a
// stream, whose LAME tag states the delay and padding of the whole. Input may start inside a
// frame: the decoder finds the next one. Each object on one thread at a time; every failure is a
// std::runtime_error naming the file.
class Mp3Decoder {
    Q_DECLARE_TR_FUNCTIONS(Mp3Decoder)

public:
    enum class Samples { Float32, Signed16 };
    struct Output {
        Samples samples = Samples::Float32;
        // 1 or 2: every stream in that many channels (mono spread to both, stereo mixed down);
        // 0: as the stream has them.
        int channels = 0;
        // The rate divided by 2 to the power of this (0 to 2), for a coarse overview.
        int downSample = 0;
    };
    // The next bytes to decode, valid until the next call; empty at the end.
    using Input = std::function<std::span<const std::uint8_t>()>;

    // fileName names the file in failures.
    Mp3Decoder(const QString& fileName, Input input, const Output& output);
    // length bytes of the file from offset, to 32-bit float samples in channels (1 or 2); fails
    // when the file cannot be opened.
    Mp3Decoder(const QString& path, int channels, std::int64_t offset, std::int64_t length);
    ~Mp3Decoder();
    Mp3Decoder(const Mp3Decoder&) = delete;
    Mp3Decoder& operator=(const Mp3Decoder&) = delete;

    // Decodes until the format of the first samples is known; fails when the input ends first.
    void FindFormat();
    // Of the samples decoded last (or found by FindFormat).
    int SampleRate() const { return sampleRate_; }
    int Channels() const { return channels_; }
    // Up to count bytes of samples into buffer; 0 at the end of the input.
    std::size_t Decode(char* buffer, std::size_t count);
    // The next float samples, some thousand per channel; empty at the end. Valid until the next
    // call.
    std::span<const float> Read();
    // The float samples of the next frame, and where the frame begins, in bytes from the start
    // of the input; empty at the end. Valid until the next call.
    std::span<const float> ReadFrame(std::int64_t& position);

private:
    // Hands the decoder the input's next bytes; false at its end.
    bool Feed();
    // The rate and channels the decoder reports after a change of format.
    void TakeFormat();
    [[noreturn]] void Fail(const QString& what) const;

    QString fileName_;
    Input input_;
    mpg123_handle_struct* handle_ = nullptr;
    int sampleRate_ = 0;
    int channels_ = 0;
    std::unique_ptr<float[]> samples_;
};

} // namespace Corvane::Tessellon::Presentation
