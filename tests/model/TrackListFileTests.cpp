// SPDX-License-Identifier: GPL-3.0-or-later
#include "model/TrackListFile.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace Corvane::Tessellon::Presentation {
namespace {

// Writes track lists to a temporary folder and reads them back, in three situations: untouched,
// moved together with their tracks, and replaced by foreign or damaged bytes. Sample supplies the
// contents, with track files that exist below the folder so that they can be moved. The damaged
// lists are made from a good one, which is read as bytes, altered and written back to the same
// path.
class TrackListFileTest : public testing::Test {
protected:
    QString Touch(const QString& name) {
        const QString path = dir.filePath(name);
        QDir().mkpath(QFileInfo(path).absolutePath());
        QFile file(path);
        EXPECT_TRUE(file.open(QIODevice::WriteOnly));
        return path;
    }
    void WriteBytes(const QString& path, const QByteArray& bytes) {
        QFile file(path);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(bytes);
    }
    // Returns no bytes when the file cannot be opened, because the ASSERT macros work only in
    // functions that return void.
    QByteArray ReadBytes(const QString& path) {
        QFile file(path);
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
    }
    // The values are chosen to be easily lost: a path with quotes and a line break, which JSON
    // must escape, an end that is no whole number of milliseconds, a negative file time, and one
    // above 2^53, which a double would round. The sizes need not match the touched files, which
    // are empty.
    TrackListFile::Contents Sample() {
        TrackListFile::Contents contents;
        contents.Tracks = {
            {.Path = Touch("music/a.mp3"), .Checked = true, .Size = 48211, .ModifiedNs = 1700000000123456789},
            {.Path = Touch("music/b \"two\"\n.mp3"),
             .Checked = false,
             .Start = TimeSpan::FromMilliseconds(1500),
             .End = TimeSpan(123456789),
             .Size = 1,
             .ModifiedNs = -5}};
        contents.AutoTag = false;
        contents.Tag = {.Title = "Tïtle",
                        .Performers = {"Earth, Wind & Fire", "B"},
                        .Album = "Al",
                        .Year = 2024,
                        .Track = 3,
                        .Genres = {"Funk", "Soul"},
                        .Comment = "line\nbreak",
                        .AlbumArtist = "Various",
                        .Disc = 2,
                        .Cover = CoverSource::File,
                        .CoverFile = "/covers/front.jpg"};
        return contents;
    }

    QTemporaryDir dir;
};

TEST_F(TrackListFileTest, ARoundTripGivesTheSameWork) {
    const QString path = dir.filePath("work.tessellon");
    const TrackListFile::Contents contents = Sample();
    TrackListFile::Write(path, contents);
    EXPECT_EQ(TrackListFile::Read(path), contents);
    // The sample already covers CoverSource::File; the other two kinds are tried with an empty
    // CoverFile.
    for (const CoverSource cover : {CoverSource::FirstTrack, CoverSource::None}) {
        TrackListFile::Contents other = contents;
        other.Tag.Cover = cover;
        other.Tag.CoverFile.clear();
        TrackListFile::Write(path, other);
        EXPECT_EQ(TrackListFile::Read(path), other);
    }
}

// The list moved with its files: the path from the list's folder finds them. A file that is gone
// keeps its stored path, for the message that names it.
TEST_F(TrackListFileTest, MovedFilesAreFoundBesideTheListAndMissingOnesKeepTheirPath) {
    TrackListFile::Contents contents = Sample();
    // This file is never created, so it is found neither at its old place nor beside the moved
    // list.
    const QString gone = dir.filePath("music/gone.mp3");
    contents.Tracks.append({.Path = gone});
    TrackListFile::Write(dir.filePath("work.tessellon"), contents);
    ASSERT_TRUE(QDir(dir.path()).mkdir("moved"));
    // After this the stored full paths lead nowhere, so the two tracks can be found only by their
    // place relative to the list.
    ASSERT_TRUE(QDir(dir.path()).rename("music", "moved/music"));
    ASSERT_TRUE(QFile::rename(dir.filePath("work.tessellon"), dir.filePath("moved/work.tessellon")));

    const TrackListFile::Contents read = TrackListFile::Read(dir.filePath("moved/work.tessellon"));
    ASSERT_EQ(read.Tracks.size(), 3);
    EXPECT_EQ(read.Tracks[0].Path, dir.filePath("moved/music/a.mp3"));
    EXPECT_EQ(read.Tracks[1].Path, dir.filePath("moved/music/b \"two\"\n.mp3"));
    EXPECT_EQ(read.Tracks[2].Path, gone);
}

// Each is refused naming the file: what is not ours as such, what is ours but damaged as damaged.
TEST_F(TrackListFileTest, AFileThatIsNotOursOrIsDamagedIsRefusedByName) {
    const QString path = dir.filePath("work.tessellon");
    TrackListFile::Write(path, Sample());
    const QByteArray good = ReadBytes(path);
    QByteArray wrongType = good;
    // The replacements depend on the exact spelling and spacing in the written file. If one finds
    // nothing, the bytes stay good, Read succeeds and the loop below reports it.
    wrongType.replace("\"checked\": true", "\"checked\": \"yes\"");
    QByteArray later = good;
    later.replace("\"version\": 1", "\"version\": 2");
    QByteArray fraction = good;
    // 15000000 is the sample's start of 1500 ms in ticks of a ten-millionth of a second.
    fraction.replace("\"start\": 15000000", "\"start\": 1.5");
    // The reason is compared as a prefix, so the parser's own words after "is damaged: " are left
    // open. The first half of a good list is no complete JSON, yet it must still be recognised as
    // ours and called damaged.
    const struct {
        QByteArray bytes;
        const char* reason;
    } cases[] = {
        {"", "not a track list of this program"},
        {"#EXTM3U\na.mp3\n", "not a track list of this program"},
        {"{\"format\": \"other\", \"version\": 1}", "not a track list of this program"},
        {QByteArray(4096, '\0'), "not a track list of this program"},
        {good.left(good.size() / 2), "the track list is damaged: "},
        {wrongType, "the track list is damaged: the field \"checked\" is missing or of the wrong kind"},
        {fraction, "the track list is damaged: the field \"start\" is no whole number of at least 0"},
        {later, "the track list is of version 2, made by a later release"},
    };
    for (const auto& c : cases) {
        WriteBytes(path, c.bytes);
        try {
            TrackListFile::Read(path);
            ADD_FAILURE() << "read: " << c.bytes.left(60).toStdString();
        } catch (const Failure& failure) {
            EXPECT_EQ(failure.Path(), path);
            EXPECT_TRUE(failure.Reason().startsWith(c.reason)) << failure.Reason().toStdString();
        }
    }
    // A missing file is reported as unreadable, apart from the foreign and the damaged ones.
    try {
        TrackListFile::Read(dir.filePath("none.tessellon"));
        ADD_FAILURE() << "read a missing file";
    } catch (const Failure& failure) {
        EXPECT_TRUE(failure.Reason().startsWith("cannot be read")) << failure.what();
    }
}

} // namespace
} // namespace Corvane::Tessellon::Presentation
