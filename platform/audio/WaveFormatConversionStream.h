#pragma once

#include "platform/audio/WaveStream.h"

#include <memory>

struct mpg123_handle_struct;

namespace Corvane::Tessellon::Presentation {

class Mp3FileReader;

// The frames of a reader decoded to PCM with libmpg123, from the first frame to the last (no
// gapless trimming: the preview plays every frame). Reads must be whole blocks.
class WaveFormatConversionStream final : public WaveStream {
public:
    // Decodes up to the first audio so that the format is known; fails with a std::runtime_error
    // naming the reader's file when the decoder finds no audio it can decode. The reader must
    // outlive the stream.
    static std::unique_ptr<WaveFormatConversionStream> CreatePcmStream(Mp3FileReader& reader);
    ~WaveFormatConversionStream() override;
    WaveFormatConversionStream(const WaveFormatConversionStream&) = delete;
    WaveFormatConversionStream& operator=(const WaveFormatConversionStream&) = delete;

    const WaveFormat& Format() const override { return format_; }
    std::int64_t Read(char* buffer, std::int64_t count) override;

private:
    explicit WaveFormatConversionStream(Mp3FileReader& reader);
    // Hands the decoder the next frame; false at the reader's end.
    bool FeedFrame();
    [[noreturn]] void Fail(const char* what) const;

    Mp3FileReader& reader_;
    mpg123_handle_struct* decoder_ = nullptr;
    WaveFormat format_;
};

} // namespace Corvane::Tessellon::Presentation
