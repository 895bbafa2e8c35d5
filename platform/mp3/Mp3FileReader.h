#pragma once

#include "platform/framework/TimeSpan.h"
#include "platform/mp3/MappedFile.h"
#include "platform/mp3/Mp3Frame.h"
#include "platform/mp3/XingHeader.h"

#include <QString>
#include <array>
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
    // The frame's RawData stays valid until the next call.
    std::optional<Mp3Frame> ReadNextFrame();
    // The sum of all frames' samples over their sample rates, rounded down to the tick; measured on
    // first use.
    TimeSpan TotalTime() const;
    // The open file, for copying runs of frames without reading them through memory.
    int FileHandle() const { return file_.Handle(); }

private:
    struct Located {
        std::int64_t offset;
        Mp3FrameHeader header;
    };

    static TimeSpan SamplesToTime(std::int64_t samples, int sampleRate);
    TimeSpan SumFrameTimes() const;
    bool Matches(std::int64_t position, const char* text) const;
    std::int64_t FindAudioEnd() const;
    std::optional<std::int64_t> TrailingTagStart(std::int64_t end) const;
    std::int64_t SkipId3v2Tags(std::int64_t position) const;
    std::optional<std::int64_t> Id3v2TagEnd(std::int64_t position) const;
    std::optional<Mp3FrameHeader> HeaderAt(std::int64_t position) const;
    bool Fits(std::int64_t position, const Mp3FrameHeader& header) const;
    bool IsConfirmedFrame(std::int64_t position, const Mp3FrameHeader& header, bool resync) const;
    std::optional<Located> FindFrame(std::int64_t from, bool resync) const;
    std::optional<Located> NextFrame(std::int64_t position) const;
    [[noreturn]] void Fail(const QString& what) const;

    QString path_;
    mutable MappedFile file_;
    std::int64_t audioEnd_ = 0;
    std::int64_t firstFrameOffset_ = 0;
    Mp3FrameHeader firstHeader_;
    std::optional<Presentation::XingHeader> xingHeader_;
    std::int64_t position_ = 0;
    mutable std::optional<TimeSpan> totalTime_;
    mutable bool sawFreeFormat_ = false;
    mutable std::array<std::pair<std::uint32_t, std::optional<Mp3FrameHeader>>, 4> headerCache_{};
    mutable std::size_t nextCacheSlot_ = 0;
};

} // namespace Corvane::Tessellon::Presentation
