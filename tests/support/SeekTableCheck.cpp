// SPDX-License-Identifier: GPL-3.0-or-later
#include "tests/support/SeekTableCheck.h"

#include "platform/mp3/Mp3FileReader.h"
#include "platform/mp3/Mp3FrameHeader.h"

#include <QFile>
#include <cmath>

namespace Corvane::Tessellon::Presentation::Testing {

namespace {

// Checks the seek table in an MP3 file's Xing header against the frames found in the file.
// AudioFrames walks the bytes from the header frame on and gives each later frame its byte range
// and its start and end time. MisplacedSeekEntries turns each table entry into a byte position and
// compares it with the frame that plays at that entry's share of the total time. A missing table,
// an unreadable file or a lack of frames gives a single description, so an empty result means that
// no entry was misplaced.
struct Frame {
    std::int64_t start;
    std::int64_t end;
    std::int64_t from; // in 1/14,112,000 s, a whole number for every frame
    std::int64_t to;
};

// The audio frames after the header frame at position, up to the first bytes that are none.
std::vector<Frame> AudioFrames(const QByteArray& file, std::int64_t position) {
    std::vector<Frame> frames;
    std::int64_t time = 0;
    bool header = true;
    while (position + Mp3FrameHeader::Size <= file.size()) {
        const auto parsed =
            Mp3FrameHeader::Parse(reinterpret_cast<const std::uint8_t*>(file.data()) + position);
        if (!parsed || position + parsed->FrameLength() > file.size())
            break;
        const std::int64_t end = position + parsed->FrameLength();
        if (!header) {
            // Multiplies first, in 64 bits, so that nothing is lost: 1152 samples at 44100 Hz give
            // 1152 * 14112000 / 44100 = 368640 exactly, and the sum never drifts.
            const std::int64_t length =
                std::int64_t{parsed->SampleCount()} * 14112000 / parsed->SampleRate();
            frames.push_back({position, end, time, time + length});
            time += length;
        }
        header = false;
        position = end;
    }
    return frames;
}

} // namespace

std::vector<std::string> MisplacedSeekEntries(const QString& path, SeekTolerance tolerance) {
    const Mp3FileReader reader(path);
    const auto& xing = reader.XingHeader();
    if (!xing || !xing->Toc())
        return {"no seek table"};
    QFile in(path);
    if (!in.open(QIODevice::ReadOnly))
        return {"cannot read"};
    const QByteArray file = in.readAll();
    const std::int64_t xingPosition = reader.HeaderDataLength();
    const auto frames = AudioFrames(file, xingPosition);
    if (frames.empty())
        return {"no frames"};
    const auto toc = *xing->Toc();
    const double bytes = static_cast<double>(xing->Bytes().value_or(file.size() - xingPosition));
    const std::int64_t total = frames.back().to;
    std::vector<std::string> misplaced;
    std::size_t k = 0;
    for (int i = 0; i < XingHeader::TocSize; ++i) {
        const std::int64_t time = total * i / 100;
        // Times rise with i, so k only moves forward. A time equal to a frame's end belongs to the
        // next frame, and k stops at the last one.
        while (k + 1 < frames.size() && frames[k].to <= time)
            ++k;
        const auto at = [&](int entry) {
            return xingPosition + static_cast<std::int64_t>(entry / 256.0 * bytes);
        };
        const std::int64_t byte = at(toc[i]);
        // Time zero may also be the header frame, which lasts none.
        const auto slack = static_cast<std::int64_t>(
            tolerance == SeekTolerance::WithinAStep ? std::ceil(bytes / 256) : 0);
        const bool inFrame = (byte >= frames[k].start - slack && byte < frames[k].end + slack) ||
                             (i == 0 && byte == xingPosition);
        // Or the step at or before the frame's start, as encoders round.
        const bool roundedDown =
            toc[i] ==
            std::min(255,
                     static_cast<int>(std::floor(
                         256.0 * static_cast<double>(frames[k].start - xingPosition) / bytes)));
        // Example for roundedDown: with 41700 bytes and a frame starting 1000 bytes after the
        // header frame's start, 256 * 1000 / 41700 rounds down to 6. Entry 6 points at byte 977,
        // before the frame, yet is accepted.
        if (!inFrame && !roundedDown)
            misplaced.push_back("entry " + std::to_string(i) + " = " + std::to_string(toc[i]) +
                                " points at byte " + std::to_string(byte) + ", not into frame " +
                                std::to_string(k) + " [" + std::to_string(frames[k].start) + ", " +
                                std::to_string(frames[k].end) + ")");
    }
    return misplaced;
}

} // namespace Corvane::Tessellon::Presentation::Testing
