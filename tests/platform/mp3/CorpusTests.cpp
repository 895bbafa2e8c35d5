// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/mp3/Mp3FileReader.h"
#include "tests/support/Corpus.h"

#include <QDir>
#include <QDirIterator>
#include <QElapsedTimer>
#include <QFileInfo>
#include <gtest/gtest.h>
#include <map>

namespace Corvane::Tessellon::Presentation {
namespace {

using Testing::CorpusDir;
using Testing::HasCorpus;
using Testing::MissingCorpus;

// Reads a corpus of files through Mp3FileReader and holds the results against general rules and
// known counts. CorpusFiles lists the inputs, ReadThrough walks the frames of an open reader and
// gathers a Reading, and ExpectTotalTimeIsTheFramesSum compares the reader's total time with that
// Reading. One test takes every listed file, where a refusal naming the file also passes; the
// other takes named files with expected numbers. Both are skipped when there is no corpus.
QStringList CorpusFiles() {
    QStringList files;
    QDirIterator it(CorpusDir(), QDir::Files, QDirIterator::Subdirectories);
    while (it.hasNext()) {
        const QString path = it.next();
        const QString relative = QDir(CorpusDir()).relativeFilePath(path);
        if (relative.startsWith("_licenses/") || relative == "README.md" ||
            relative.endsWith(".tsv"))
            continue;
        files << path;
    }
    // QDirIterator promises no order; sorting makes the files run in the same one each time.
    files.sort();
    return files;
}

// Samples are kept per rate because counts at different rates can't be added up into a time. The
// offset stays -1 until a frame has been read.
struct Reading {
    int frames = 0;
    std::int64_t firstOffset = -1;
    std::map<int, std::int64_t> samplesByRate;
};

// Reads every frame and checks that each lies within the file, whole, after the one before.
Reading ReadThrough(Mp3FileReader& reader, std::int64_t fileSize) {
    Reading reading;
    // The first frame may not begin inside the header data, and later ones not inside the frame
    // before. Gaps are allowed, since junk may lie between frames.
    std::int64_t end = reader.HeaderDataLength();
    while (const auto frame = reader.ReadNextFrame()) {
        // True for the first frame only; from here on the count includes the current frame, so
        // messages and the test for the info frame count from 1.
        if (reading.frames++ == 0)
            reading.firstOffset = frame->FileOffset();
        EXPECT_GE(frame->FileOffset(), end) << "frame " << reading.frames;
        EXPECT_EQ(static_cast<int>(frame->RawData().size()), frame->Header().FrameLength());
        end = frame->FileOffset() + static_cast<std::int64_t>(frame->RawData().size());
        EXPECT_LE(end, fileSize);
        // A Xing, Info or VBRI frame carries no audio.
        if (reading.frames > 1 || !reader.HasInfoFrame())
            reading.samplesByRate[frame->SampleRate()] += frame->SampleCount();
    }
    return reading;
}

void ExpectTotalTimeIsTheFramesSum(const Mp3FileReader& reader, const Reading& reading) {
    // The exact sum, floored once; the reader may floor per sample rate.
    long double seconds = 0;
    // Each rate adds its own seconds: 44100 samples at 44100 Hz and 24000 at 48000 Hz make 1.5.
    // The cast comes before the division, which would otherwise drop the fraction.
    for (const auto& [rate, samples] : reading.samplesByRate)
        seconds += static_cast<long double>(samples) / rate;
    const auto exact = static_cast<std::int64_t>(seconds * TimeSpan::TicksPerSecond);
    // One tick per rate covers the flooring: 10.6 and 20.7 ticks floored apart give 30, their sum
    // floored once gives 31.
    const std::int64_t slack = static_cast<std::int64_t>(reading.samplesByRate.size());
    EXPECT_LE(std::abs(reader.TotalTime().Ticks() - exact), slack)
        << reader.TotalTime().Ticks() << " ticks, frames sum to " << exact;
}

TEST(CorpusTest, EveryFileIsReadToItsEndOrRefusedByName) {
    if (!HasCorpus())
        GTEST_SKIP() << MissingCorpus();
    const QStringList files = CorpusFiles();
    ASSERT_FALSE(files.isEmpty());
    for (const QString& path : files) {
        SCOPED_TRACE(QDir(CorpusDir()).relativeFilePath(path).toStdString());
        QElapsedTimer timer;
        timer.start();
        try {
            Mp3FileReader reader(path);
            EXPECT_EQ(static_cast<std::int64_t>(reader.GetHeaderData().size()),
                      reader.HeaderDataLength());
            const Reading reading = ReadThrough(reader, QFileInfo(path).size());
            // A failure here returns from the test, so the files after this one aren't read.
            ASSERT_GT(reading.frames, 0) << "opened without a frame";
            // The header data must end exactly where the first frame starts, with no bytes
            // unaccounted for between them.
            EXPECT_EQ(reading.firstOffset, reader.HeaderDataLength());
            ExpectTotalTimeIsTheFramesSum(reader, reading);
        } catch (const std::runtime_error& error) {
            EXPECT_TRUE(QString::fromStdString(error.what()).contains(QFileInfo(path).fileName()))
                << error.what();
        }
        // Stands after the catch so that refusing a file is held to the same five seconds as
        // reading it.
        EXPECT_LT(timer.elapsed(), 5000) << "ms";
    }
}

// Files whose contents the manifest and every tool agree on.
TEST(CorpusTest, KnownFilesGiveTheirFrames) {
    if (!HasCorpus())
        GTEST_SKIP() << MissingCorpus();
    // An empty optional leaves that check out. The frames include the one that holds the Xing
    // header, while the header's own count doesn't: 419 against 418, and 66 against 65.
    const struct {
        const char* file;
        int frames;
        std::optional<std::int64_t> headerData;
        std::optional<std::uint32_t> xingFrames;
    } cases[] = {
        {"minimp3/ILL2_layer3.bit", 10, 0, std::nullopt},
        {"minimp3/MEANDR90.mp3", 10, 0, std::nullopt},
        {"minimp3/M2L3_bitrate_22_all.bit", 476, 0, std::nullopt},
        {"minimp3/l3-nonstandard-he_44_48khz.bit", 560, 0, std::nullopt},
        {"minimp3/l3-sin1k0db.bit", 317, 215, std::nullopt},
        {"taglib/bladeenc.mp3", 136, 0, std::nullopt},
        {"taglib/duplicate_id3v2.mp3", 5, 8049, std::nullopt},
        {"taglib/ape.mp3", 78, 0, std::nullopt},
        {"taglib/ape-id3v1.mp3", 78, 0, std::nullopt},
        {"taglib/ape-id3v2.mp3", 78, 1050, std::nullopt},
        {"taglib/id3v22-tda.mp3", 34, 512, std::nullopt},
        {"taglib/garbage.mp3", 19, 2255, std::nullopt},
        {"taglib/invalid-frames1.mp3", 15, 327, std::nullopt},
        {"taglib/invalid-frames2.mp3", 12, 374, std::nullopt},
        {"taglib/invalid-frames3.mp3", 6, 969, std::nullopt},
        {"mp3agic/incompletempegframe.mp3", 6, std::nullopt, std::nullopt},
        {"mp3agic/v23tagwithchapters.mp3", 419, 1412, 418},
        {"strawberry/strawberry.mp3", 66, 1267, 65},
        {"tinytag/vbr_xing_header.mp3", 152, std::nullopt, std::nullopt},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.file);
        const QString path = QDir(CorpusDir()).filePath(c.file);
        if (!QFileInfo::exists(path))
            continue;
        // Outside any try block: a refusal of one of these files fails the test.
        Mp3FileReader reader(path);
        if (c.headerData) {
            EXPECT_EQ(reader.HeaderDataLength(), *c.headerData);
        }
        if (c.xingFrames) {
            ASSERT_TRUE(reader.XingHeader());
            EXPECT_EQ(reader.XingHeader()->Frames(), c.xingFrames);
        }
        EXPECT_EQ(ReadThrough(reader, QFileInfo(path).size()).frames, c.frames);
    }

    // These must be refused by the constructor itself, before any frame is asked for.
    const char* withoutAudio[] = {
        "minimp3/l3-nonstandard-id3v2-only.bit",
        "minimp3/l3-nonstandard-small.bit",
        "mp3agic/notanmp3.mp3",
        "taglib/compressed_id3_frame.mp3",
        "taglib/excessive_alloc.mp3",
        "taglib/extended-header.mp3",
        "taglib/w000.mp3",
        "tinytag/id3v1-latin1.mp3",
        "tinytag/id3v22.TCO.genre.mp3",
        "tinytag/incomplete.mp3",
        "tinytag/invalid_file_larger.mp3",
    };
    for (const char* file : withoutAudio) {
        const QString path = QDir(CorpusDir()).filePath(file);
        if (QFileInfo::exists(path)) {
            // The braces matter: with parentheses the statement would declare a variable named
            // path instead of opening the file.
            EXPECT_THROW(Mp3FileReader{path}, std::runtime_error) << file;
        }
    }
}

} // namespace
} // namespace Corvane::Tessellon::Presentation
