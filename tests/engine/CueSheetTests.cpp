// SPDX-License-Identifier: GPL-3.0-or-later
#include "engine/CueSheet.h"
#include "engine/TrackMarks.h"
#include "model/TrackItem.h"
#include "support/Mp3Builder.h"

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace Corvane::Tessellon::Presentation {
namespace {

// Checks the cue sheet and the chapters made for a joined file, from hand-made positions instead
// of a real join. Each position pairs a time with a byte offset, and a layout is the list of track
// starts plus one end point. The sheet tests pair such a layout with a title and performer per
// track, and compare the rendered text, what cueprint reads back, or the file written. The chapter
// test turns the same layout into start and end pairs.
OutputPoint At(std::int64_t ms, std::int64_t offset) {
    return {TimeSpan::FromMilliseconds(ms), offset};
}

// The times are picked for rounding: 61'500 ms is 1 min 1 s and 37.5 frames, written as 01:01:38,
// and the 13 ms of the third start are 0.975 of a frame, written as 01.
const JoinLayout ThreeTracks{{At(0, 100), At(61'500, 5000), At(3'600'013, 9000)},
                             At(3'700'000, 12000)};

// CUE has no escapes: a quote becomes an apostrophe and a backslash stays one; the album and its
// performers head the sheet; an index is the nearest 75th of a second.
TEST(CueSheetTest, OneTrackPerJoinedTrackAtItsStartWithTheTextsKeptOnTheirLines) {
    // The empty second mark still gets a TITLE line but no PERFORMER line, and the line break in
    // the third title becomes a blank.
    const std::vector<TrackMark> marks = {
        {"Say \"hi\"", "Earth, Wind & Fire"}, {"", ""}, {"Два\nlines \\ 日本 🎵", "A\\B"}};
    // The sheet's own TITLE comes from the album; the tag's title, First, appears nowhere in it.
    const OutputTag tag{.Title = "First", .Performers = {"Ann", "Bo"}, .Album = "Album \"X\""};
    // Minutes run past 59 because an index has no hours: 3'600'013 ms gives 60:00:01.
    EXPECT_EQ(QString::fromUtf8(CueSheet::Render("out \"1\".mp3", tag, marks, ThreeTracks)),
              "PERFORMER \"Ann, Bo\"\n"
              "TITLE \"Album 'X'\"\n"
              "FILE \"out '1'.mp3\" MP3\n"
              "  TRACK 01 AUDIO\n"
              "    TITLE \"Say 'hi'\"\n"
              "    PERFORMER \"Earth, Wind & Fire\"\n"
              "    INDEX 01 00:00:00\n"
              "  TRACK 02 AUDIO\n"
              "    TITLE \"\"\n"
              "    INDEX 01 01:01:38\n"
              "  TRACK 03 AUDIO\n"
              "    TITLE \"Два lines \\ 日本 🎵\"\n"
              "    PERFORMER \"A\\B\"\n"
              "    INDEX 01 60:00:01\n");
}

// CD-TEXT holds 80 characters a field; a cut never splits a character of two UTF-16 units.
TEST(CueSheetTest, TextsAreCutToEightyCharacters) {
    const QString note = QStringLiteral("🎵");
    struct Case {
        QString title, written;
    };
    // The note takes two units: after 79 letters it would end at 81 and is dropped whole, after 78
    // it ends at exactly 80 and only the y goes.
    for (const Case& c :
         {Case{QString(80, 'x'), QString(80, 'x')}, Case{QString(81, 'x'), QString(80, 'x')},
          Case{QString(79, 'x') + note, QString(79, 'x')},
          Case{QString(78, 'x') + note + "y", QString(78, 'x') + note}}) {
        const QString sheet = QString::fromUtf8(
            CueSheet::Render("o.mp3", {}, {{c.title, ""}}, {{At(0, 0)}, At(1000, 10)}));
        EXPECT_TRUE(sheet.contains("    TITLE \"" + c.written + "\"\n")) << sheet.toStdString();
    }
}

TEST(CueSheetTest, NamesNoFileWithALineBreak) {
    EXPECT_TRUE(CueSheet::CanName("a \"b\" \\ c.mp3"));
    // A line break in the name would end the FILE line early and let the rest pass as lines of the
    // sheet.
    EXPECT_FALSE(CueSheet::CanName("one\n#EXTINF:1,evil\nevil.mp3"));
    EXPECT_FALSE(CueSheet::CanName("one\r.mp3"));
}

// libcue reads every text back as it was given, but for the quotes it cannot hold.
TEST(CueSheetTest, LibcueReadsTheTextsBack) {
    const QString cueprint = QStandardPaths::findExecutable("cueprint");
    if (cueprint.isEmpty())
        GTEST_SKIP() << "cueprint (cuetools) is needed";
    QTemporaryDir dir;
    const QString output = dir.filePath("out.mp3");
    const OutputTag tag{.Performers = {"Ann", "Bo"}, .Album = "Album \"X\""};
    CueSheet::Write(output, tag, {{"Say \"hi\" \\ 日本", "A\\B"}, {"Two", ""}, {"Three", ""}},
                    ThreeTracks, true);
    QProcess read;
    // The -d template prints the album's title and performers once, the -t template number, title
    // and performer for each track.
    read.start(cueprint, {"-d", "%T|%P\n", "-t", "%n|%t|%p\n", CueSheet::PathFor(output)});
    ASSERT_TRUE(read.waitForFinished(10'000));
    EXPECT_EQ(QString::fromUtf8(read.readAllStandardOutput()),
              "Album 'X'|Ann, Bo\n1|Say 'hi' \\ 日本|A\\B\n2|Two|\n3|Three|\n");
}

TEST(CueSheetTest, IsWrittenBesideTheOutputUnderItsName) {
    QTemporaryDir dir;
    const QString output = dir.filePath("book.part.mp3");
    // Only the last suffix is replaced, so the dot within the name survives.
    EXPECT_EQ(CueSheet::PathFor(output), dir.filePath("book.part.cue"));
    CueSheet::Write(output, {}, {{"One", ""}, {"Two", ""}, {"Three", ""}}, ThreeTracks, true);
    QFile sheet(dir.filePath("book.part.cue"));
    ASSERT_TRUE(sheet.open(QIODevice::ReadOnly));
    // With an empty tag no album lines precede FILE, which names the output without its folder.
    EXPECT_TRUE(sheet.readAll().startsWith("FILE \"book.part.mp3\" MP3\n  TRACK 01 AUDIO\n"));
    EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files), QStringList("book.part.cue"))
        << "nothing left beside it";
}

TEST(TrackMarksTest, ChaptersAreNamedByTitleOrFileNameAndPlacedWhereTheJoinSaid) {
    QTemporaryDir dir;
    Testing::Mp3Builder().Frames(5).WriteTo(dir.filePath("03 Intro.v2.mp3"));
    const TrackItem untitled(dir.filePath("03 Intro.v2.mp3"));
    EXPECT_EQ(TrackMark::Of(untitled).Title, "03 Intro.v2");

    const std::vector<TrackMark> marks = {{"One", ""}, {"Two", ""}, {"Three", ""}};
    // An empty layout still yields one chapter per mark, with all positions zero.
    const auto before = ChaptersOf(marks, {});
    ASSERT_EQ(before.size(), 3);
    for (const auto& chapter : before)
        EXPECT_EQ(std::tie(chapter.StartMs, chapter.EndMs, chapter.StartOffset, chapter.EndOffset),
                  std::make_tuple(0u, 0u, 0u, 0u));
    const auto placed = ChaptersOf(marks, ThreeTracks);
    EXPECT_EQ(placed[1].Title, "Two");
    // A chapter ends where the next one starts; the last takes the layout's end point.
    EXPECT_EQ(
        std::tie(placed[1].StartMs, placed[1].EndMs, placed[1].StartOffset, placed[1].EndOffset),
        std::make_tuple(61'500u, 3'600'013u, 5000u, 9000u));
    EXPECT_EQ(std::tie(placed[2].EndMs, placed[2].EndOffset), std::make_tuple(3'700'000u, 12000u));
    // Past 4 GiB no offset fits.
    const auto large = ChaptersOf({{"Big", ""}}, {{At(0, 0)}, At(1000, std::int64_t(1) << 32)});
    // The end offset, 4294967296, is one more than 32 bits can hold.
    EXPECT_EQ(large[0].EndOffset, JoinedAudioTag::NoOffset);
}

} // namespace
} // namespace Corvane::Tessellon::Presentation
