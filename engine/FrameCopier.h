#pragma once

#include <cstdint>

class QIODevice;
class QFileDevice;

namespace Corvane::Tessellon::Presentation {

class Mp3FileReader;

// Writes byte ranges of the tracks into the output, gathering adjacent ranges of one track into
// a single run. A run goes out in large writes straight from the track's mapped file; into a
// file it bypasses the stream's own buffer, so the bytes are copied only once.
class FrameCopier {
public:
    explicit FrameCopier(QIODevice& output);
    FrameCopier(const FrameCopier&) = delete;
    FrameCopier& operator=(const FrameCopier&) = delete;

    // Queues length bytes from offset of the reader's file; the reader must stay open until the
    // next Flush.
    void Copy(Mp3FileReader& source, std::int64_t offset, std::int64_t length);
    // Writes the gathered run; the output's position is then exact.
    void Flush();
    // Where the next byte goes in the output.
    std::int64_t Position() const;

private:
    void WriteDirectly(const std::uint8_t* bytes, std::int64_t length);

    QIODevice& output_;
    QFileDevice* file_ = nullptr;
    Mp3FileReader* source_ = nullptr;
    std::int64_t runOffset_ = 0;
    std::int64_t runLength_ = 0;
};

} // namespace Corvane::Tessellon::Presentation
