// SPDX-License-Identifier: GPL-3.0-or-later
#include "tests/support/Mp3Builder.h"

#include <QProcess>
#include <QRegularExpression>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace Corvane::Tessellon::Presentation::Testing {
namespace {

// Builds MP3 files with Mp3Builder, writes them to a temporary directory and has external
// command-line tools read them back, so that the builder is checked by decoders that share none of
// its code. RunTool starts one tool and hands its exit code and text back in a ToolRun. The test
// runs ffprobe and ffmpeg over each entry of ProtectedFormats, then mp3val and mpg123 over one
// file with tags around its frames. A tool that is not installed is skipped.
struct ToolRun {
    int exitCode = -1;
    QString output;
};

// Gives nullopt when the program is not found, which the callers' if conditions turn into a
// skipped check. A run that does not finish within 30 seconds gives the default ToolRun, with exit
// code -1 and no output.
std::optional<ToolRun> RunTool(const QString& program, const QStringList& arguments) {
    if (QStandardPaths::findExecutable(program).isEmpty())
        return std::nullopt;
    QProcess process;
    // Puts standard error into the same text, since the checks below look for error messages in
    // output.
    process.setProcessChannelMode(QProcess::MergedChannels);
    process.start(program, arguments);
    if (!process.waitForFinished(30000))
        return ToolRun{};
    return ToolRun{process.exitCode(), QString::fromUtf8(process.readAll())};
}

// Every layer and bit-allocation table, each protected by a CRC, so that an independent decoder
// checks the frame lengths and the CRC words the builder writes.
const FrameFormat ProtectedFormats[] = {
    {MpegVersion::Mpeg1, 1, 384000, 44100, ChannelMode::Stereo, true, false},
    // Unprotected: ffmpeg checks a Layer I CRC over the whole allocation, unbounded by joint
    // stereo, unlike ISO/IEC 11172-3 (and libmad).
    {MpegVersion::Mpeg1, 1, 64000, 32000, ChannelMode::JointStereo, false, true},
    {MpegVersion::Mpeg1, 2, 192000, 44100, ChannelMode::JointStereo, true, false}, // table B.2b
    {MpegVersion::Mpeg1, 2, 128000, 48000, ChannelMode::Stereo, true, false},      // table B.2a
    {MpegVersion::Mpeg1, 2, 48000, 44100, ChannelMode::Mono, true, false},         // table B.2c
    {MpegVersion::Mpeg1, 2, 32000, 32000, ChannelMode::Mono, true, false},         // table B.2d
    {MpegVersion::Mpeg2, 2, 64000, 24000, ChannelMode::DualChannel, true, false},
    {MpegVersion::Mpeg1, 3, 128000, 44100, ChannelMode::JointStereo, true, true},
    {MpegVersion::Mpeg1, 3, 32000, 32000, ChannelMode::Mono, true, false},
    {MpegVersion::Mpeg2, 3, 64000, 22050, ChannelMode::Mono, true, false},
    {MpegVersion::Mpeg25, 3, 32000, 8000, ChannelMode::Stereo, true, false},
};

TEST(Mp3BuilderTest, IndependentToolsReadBuiltFilesFrameForFrame) {
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    constexpr int Frames = 5;
    for (const FrameFormat& format : ProtectedFormats) {
        const QString path = dir.filePath("protected.mp3");
        Mp3Builder().Frames(Frames, format).WriteTo(path);
        SCOPED_TRACE(testing::Message() << "MPEG " << static_cast<int>(format.version) << " layer "
                                        << format.layer << " " << format.bitRate);
        if (const auto probe =
                RunTool("ffprobe", {"-v", "error", "-count_frames", "-show_entries",
                                    "stream=nb_read_frames", "-of", "csv=p=0", path})) {
            // csv=p=0 leaves the bare number, so the trimmed text is "5".
            EXPECT_EQ(probe->output.trimmed(), QString::number(Frames));
        }
        if (const auto decode = RunTool("ffmpeg", {"-v", "error", "-err_detect", "crccheck", "-i",
                                                   path, "-f", "null", "-"})) {
            // At this log level ffmpeg stays silent unless it meets an error, and crccheck makes a
            // wrong CRC word one.
            EXPECT_EQ(decode->output, "");
        }
    }

    const QString path = dir.filePath("tagged.mp3");
    // The Info header counts its own frame: 40 audio frames and itself make 41, each of 144 *
    // 128000 / 44100 = 417 bytes, rounded down, as the default format has no padding.
    Mp3Builder()
        .Id3v2(4, 200, true)
        .XingFrame({.info = true,
                    .frames = 41,
                    .bytes = 41 * 417,
                    .toc = true,
                    .quality = 57,
                    .lameTag = true})
        .Frames(40)
        .Apev2()
        .Id3v1()
        .WriteTo(path);
    if (const auto check = RunTool("mp3val", {path})) {
        // mp3val counts the Info frame too, hence 41 and not 40.
        EXPECT_TRUE(check->output.contains("41 MPEG frames")) << check->output.toStdString();
    }
    if (const auto play = RunTool("mpg123", {"-t", path})) {
        EXPECT_EQ(play->exitCode, 0);
        EXPECT_FALSE(play->output.contains(
            QRegularExpression("error|warning|resync", QRegularExpression::CaseInsensitiveOption)))
            << play->output.toStdString();
    }
}

} // namespace
} // namespace Corvane::Tessellon::Presentation::Testing
