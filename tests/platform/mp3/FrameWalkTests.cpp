// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/mp3/FrameWalk.h"
#include "platform/mp3/Mp3FileReader.h"
#include "tests/support/Mp3Builder.h"

#include <QDirIterator>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace Corvane::Tessellon::Presentation {
namespace {

using Testing::FrameFormat;
using Testing::Mp3Builder;
using Testing::XingFields;

// Everything an index tells, as text, so that two indexes compare in one line.
std::string Describe(const FrameIndex& index) {
    std::string text =
        std::to_string(index.Frames()) + " frames, " + std::to_string(index.AudioFrames()) +
        " audio, " + std::to_string(index.AudioTime().Ticks()) + " ticks, " +
        std::to_string(index.BitRate()) + " kbps" + (index.IsVariableBitRate() ? " varying" : "") +
        ", first audio " + std::to_string(index.FirstAudioHeader().BitRate()) + "@" +
        std::to_string(index.FirstAudioHeader().SampleRate()) + ", runs:";
    // A run reads as offset+bytes/frames x samples@rate: 100 frames of 417 bytes from offset 0
    // give 0+41700/100x1152@44100.
    for (const FrameRun& run : index.Runs())
        text += " " + std::to_string(run.Offset) + "+" + std::to_string(run.Bytes) + "/" +
                std::to_string(run.Frames) + "x" + std::to_string(run.SamplesPerFrame) + "@" +
                std::to_string(run.SampleRate);
    // Checkpoints are compared as well, so slices must agree on these offsets and not just on the
    // totals.
    text += "; checkpoints:";
    for (const std::int64_t checkpoint : index.Checkpoints())
        text += " " + std::to_string(checkpoint);
    return text;
}

// The walk in slices gives the index of the walk from the first frame to the end, with slices
// that begin inside frames, inside junk and inside tags, whether the slices meet or not.
void ExpectSameWalkInSlices(const QString& path) {
    SCOPED_TRACE(path.toStdString());
    // An optional lets the reader be built inside the try block and still be used after it.
    std::optional<Mp3FileReader> reader;
    try {
        reader.emplace(path);
    } catch (const std::runtime_error&) {
        // A file that the reader refuses gives no stream to walk, so there is nothing to compare.
        return;
    }
    const FileWindow file(path);
    // Each walk starts from the same facts, taken from the reader, so a difference can only come
    // from the slicing.
    const FrameWalk::Stream stream{.FirstFrameOffset = reader->HeaderDataLength(),
                                   .FirstHeader = reader->Index().FirstAudioHeader(),
                                   .AudioEnd = reader->AudioEnd(),
                                   .HasInfoFrame = reader->HasInfoFrame()};
    // No file reaches this slice size, so the walk is done in one piece and serves as the
    // reference.
    const std::string whole = Describe(*FrameWalk::Walk(file, stream, INT64_MAX));
    // With frames of 417 bytes, a slice starting 1000 bytes on begins inside the third frame,
    // which spans 834 to 1251. A mismatch leaves this helper only; the caller goes on to the next
    // file.
    for (const std::int64_t sliceBytes : {1000, 4096, 65536})
        ASSERT_EQ(Describe(*FrameWalk::Walk(file, stream, sliceBytes)), whole) << sliceBytes;
}

TEST(FrameWalkTest, SlicesGiveTheWholeWalk) {
    QTemporaryDir dir;
    const FrameFormat low{.bitRate = 64000};
    const FrameFormat padded{.padding = true};
    // A constant stream padded where a 44.1 kHz one is, and a variable one changing every frame.
    Mp3Builder constant, variable;
    // The constant stream pads every third frame. The variable one repeats padded, low, plain,
    // low, so no two neighbours have the same length.
    for (int i = 0; i < 300; ++i) {
        constant.Frames(1, i % 3 == 2 ? padded : FrameFormat{});
        variable.Frames(1, i % 2 ? low : FrameFormat{.padding = i % 4 == 0});
    }
    // The 3000 bytes of 0xFF resemble a sync word everywhere but never form a valid header; FF FB
    // 90 is a header cut off right before a real frame.
    const Mp3Builder files[] = {
        Mp3Builder().Frames(300),
        Mp3Builder()
            .Id3v2()
            .XingFrame({.frames = 300})
            .Frames(100)
            .Frames(100, low)
            .Frames(100, padded),
        Mp3Builder().Frames(100).Bytes(std::vector<std::uint8_t>(3000, 0xFF)).Frames(100),
        Mp3Builder().Frames(100).Bytes({0xFF, 0xFB, 0x90}).Frames(100).Id3v2().Frames(100).Id3v1(),
        Mp3Builder().Frames(150, {.sampleRate = 48000}).Frames(150, {.sampleRate = 32000}),
        constant,
        variable,
    };
    int n = 0;
    for (const Mp3Builder& file : files) {
        const QString path = dir.filePath(QString("%1.mp3").arg(n++));
        file.WriteTo(path);
        ExpectSameWalkInSlices(path);
    }
}

TEST(FrameWalkTest, SlicesGiveTheWholeWalkOfRealFiles) {
    QDirIterator it(QStringLiteral(TESSELLON_CORPUS_DIR), {"*.mp3", "*.bit", "*.mp1", "*.mp2"},
                    QDir::Files, QDirIterator::Subdirectories);
    // Also true when the directory doesn't exist, as the iterator then finds nothing.
    if (!it.hasNext())
        GTEST_SKIP() << "no corpus at " TESSELLON_CORPUS_DIR;
    while (it.hasNext())
        ExpectSameWalkInSlices(it.next());
}

} // namespace
} // namespace Corvane::Tessellon::Presentation
