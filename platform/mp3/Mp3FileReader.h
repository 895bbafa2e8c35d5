#pragma once

#include "platform/framework/TimeSpan.h"
#include "platform/mp3/FrameScanner.h"
#include "platform/mp3/MappedFile.h"
#include "platform/mp3/Mp3Frame.h"
#include "platform/mp3/XingHeader.h"

#include <QString>
#include <cstdint>
#include <optional>
#include <vector>

namespace Corvane::Tessellon::Presentation {

// Reads an MP3 file frame by frame. Everything before the first frame is header data; trailing
// ID3v1, APEv2 and Lyrics3 tags (and an appended ID3v2 tag) are never frames. Opening fails with a
// std::runtime_error naming the file when it cannot be read or holds no MPEG audio frame.
class Mp3FileReader {
public:
    explicit Mp3FileReader(const QString& path);
    Mp3FileReader(const Mp3FileReader&) = delete;
    Mp3FileReader& operator=(const Mp3FileReader&) = delete;

    const QString& FileName() const { return path_; }
    // The bytes before the first frame: ID3v2 tags and whatever else precedes the audio.
    std::vector<std::uint8_t> GetHeaderData() const;
    std::int64_t HeaderDataLength() const { return firstFrameOffset_; }
    // The Xing or Info header of the first frame, or none.
    const std::optional<Presentation::XingHeader>& XingHeader() const { return xingHeader_; }
    // The next frame in file order, or none at the end; the first call gives the first frame.
    // The frame's RawData stays valid until the next call of ReadNextFrame or Bytes.
    std::optional<Mp3Frame> ReadNextFrame();
    // The sum of all frames' samples over their sample rates, rounded down to the tick; measured on
    // first use.
    TimeSpan TotalTime() const;
    // length bytes of the file from offset, or fewer at its end or beyond a few megabytes. Valid
    // until the next call of Bytes or ReadNextFrame, which may move the reader's window and so
    // end the RawData of frames read before.
    std::span<const std::uint8_t> Bytes(std::int64_t offset, std::int64_t length) {
        return file_.View(offset, length);
    }

private:
    [[noreturn]] void Fail(const QString& what) const;

    QString path_;
    MappedFile file_;
    FrameScanner scanner_;
    std::int64_t firstFrameOffset_ = 0;
    Mp3FrameHeader firstHeader_;
    std::optional<Presentation::XingHeader> xingHeader_;
    std::int64_t position_ = 0;
    mutable std::optional<TimeSpan> totalTime_;
};

} // namespace Corvane::Tessellon::Presentation
