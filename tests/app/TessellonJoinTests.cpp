// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/mp3/Mp3FileReader.h"
#include "platform/tags/OutputTag.h"
#include "platform/tags/OutputTagReader.h"
#include "platform/tags/OutputTagWriter.h"
#include "platform/tags/TagText.h"
#include "tests/support/Mp3Builder.h"
#include "tests/support/UndecodableNames.h"

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QProcessEnvironment>
#include <QRegularExpression>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QThread>
#include <cmath>
#include <csignal>
#include <cstring>
#include <fcntl.h>
#include <gtest/gtest.h>
#include <set>
#include <string.h>
#include <sys/ioctl.h>
#include <taglib/chapterframe.h>
#include <taglib/id3v2tag.h>
#include <taglib/mpegfile.h>
#include <taglib/tpropertymap.h>
#include <unistd.h>

namespace Corvane::Tessellon::Presentation {
namespace {

using Testing::FrameFormat;
using Testing::FrameLength;
using Testing::Mp3Builder;

struct Result {
    int exitCode = -1;
    QString out;
    QString err;
};

// The variables that name a language.
using Language = QList<std::pair<QString, QString>>;

// Runs the built tessellon-join as a user would.
class TessellonJoinTest : public testing::Test {
protected:
    QString Path(const QString& name) const { return dir_.filePath(name); }

    QString Track(const QString& name, int frames = 100) const {
        Mp3Builder().Frames(frames, FrameFormat{}).WriteTo(Path(name));
        return Path(name);
    }

    static QByteArray Read(const QString& path) {
        QFile file(path);
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
    }

    // An output's bytes without the Info frame that it carries before the first input's frames,
    // after the header data of the file at path.
    // The output without its Info frame and the silent frame after it, which stands before a
    // first input without a LAME tag (as every input here is) so that players skip no sample of
    // it.
    static QByteArray WithoutInfoFrame(const QString& path) {
        QByteArray file = Read(path);
        const auto offset = static_cast<qsizetype>(Mp3FileReader(path).HeaderDataLength());
        const auto frameAt = [&](qsizetype at) {
            return file.size() >= at + Mp3FrameHeader::Size
                       ? Mp3FrameHeader::Parse(
                             reinterpret_cast<const std::uint8_t*>(file.constData()) + at)
                       : std::nullopt;
        };
        const auto header = frameAt(offset);
        if (!header || !file.mid(offset, header->FrameLength()).contains("Info")) {
            ADD_FAILURE() << "no Info frame in " << path.toStdString();
            return file;
        }
        const auto silent = frameAt(offset + header->FrameLength());
        if (!silent || file.mid(offset + header->FrameLength() + Mp3FrameHeader::Size,
                                silent->FrameLength() - Mp3FrameHeader::Size)
                               .count('\0') != silent->FrameLength() - Mp3FrameHeader::Size) {
            ADD_FAILURE() << "no silent frame after the Info frame in " << path.toStdString();
            return file;
        }
        return file.remove(offset, header->FrameLength() + silent->FrameLength());
    }

    static void Write(const QString& path, const QByteArray& bytes) {
        QFile file(path);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(bytes);
    }

    // In English unless language names the variables of another, whatever the caller's.
    static Result Run(const QStringList& arguments,
                      const Language& language = {{"LANG", "C.UTF-8"}}) {
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        for (const char* name : {"LANGUAGE", "LC_ALL", "LC_MESSAGES", "LANG"})
            environment.remove(name);
        for (const auto& [name, value] : language)
            environment.insert(name, value);
        QProcess process;
        process.setProcessEnvironment(environment);
        process.start(TESSELLON_JOIN_EXE, arguments);
        EXPECT_TRUE(process.waitForFinished(60'000));
        EXPECT_EQ(process.exitStatus(), QProcess::NormalExit);
        return {process.exitCode(), QString::fromUtf8(process.readAllStandardOutput()),
                QString::fromUtf8(process.readAllStandardError())};
    }

    QTemporaryDir dir_;
};

TEST_F(TessellonJoinTest, JoinsTracksInOrderAndReportsEachOne) {
    const QString a = Track("a.mp3"), b = Track("b.mp3", 50);
    const Result result = Run({"-o", Path("out.mp3"), a, b});
    EXPECT_EQ(result.exitCode, 0) << result.err.toStdString();
    EXPECT_EQ(WithoutInfoFrame(Path("out.mp3")), Read(a) + Read(b))
        << "frames copied byte for byte";
    EXPECT_EQ(result.err, "  0% 1/2 a.mp3\n 50% 2/2 b.mp3\n100% done\n");
    EXPECT_TRUE(result.out.isEmpty());
}

TEST_F(TessellonJoinTest, AFolderJoinsItsMp3FilesInNaturalOrderAndItsSubfoldersWithR) {
    ASSERT_TRUE(QDir().mkpath(Path("book/CD 2")));
    ASSERT_TRUE(QDir().mkpath(Path("book/cd 10")));
    ASSERT_TRUE(QDir().mkpath(Path("empty/sub")));
    const QString p10 = Track("book/Part10.mp3", 30), p2 = Track("book/part2.MP3", 20);
    const QString c2 = Track("book/CD 2/a.mp3", 40), c10 = Track("book/cd 10/a.mp3", 50);
    Write(Path("book/notes.txt"), "not audio");
    const QString last = Track("last.mp3", 10);
    Track("empty/sub/x.mp3", 10);

    ASSERT_EQ(Run({"-q", "-o", Path("flat.mp3"), Path("book"), last}).exitCode, 0);
    EXPECT_EQ(WithoutInfoFrame(Path("flat.mp3")), Read(p2) + Read(p10) + Read(last));
    ASSERT_EQ(Run({"-q", "-r", "-o", Path("deep.mp3"), Path("book")}).exitCode, 0);
    EXPECT_EQ(WithoutInfoFrame(Path("deep.mp3")), Read(p2) + Read(p10) + Read(c2) + Read(c10));

    const Result empty = Run({"-q", "-o", Path("none.mp3"), Path("empty")});
    EXPECT_EQ(empty.exitCode, 1);
    EXPECT_TRUE(empty.err.contains(Path("empty") + ": the folder holds no .mp3 file"))
        << empty.err.toStdString();
    const Result trimmed = Run({"-q", "-o", Path("none.mp3"), "--start", "0:0:1", Path("book")});
    EXPECT_EQ(trimmed.exitCode, 1);
    EXPECT_TRUE(trimmed.err.contains(Path("book") + ": --start and --end apply to one file"))
        << trimmed.err.toStdString();
    EXPECT_FALSE(QFile::exists(Path("none.mp3")));
}

// A playlist's entries join in its order; what it names and cannot be joined is a warning
// naming it, and a playlist that gives nothing, or a folder that cannot be read, an error.
TEST_F(TessellonJoinTest, APlaylistJoinsItsEntriesAndWarnsOfTheRest) {
    ASSERT_TRUE(QDir().mkpath(Path("lists")));
    const QString a = Track("a.mp3", 30), b = Track("lists/b.mp3", 20);
    Write(Path("lists/l.m3u8"),
          "#EXTM3U\r\nb.mp3\r\n../gone.mp3\r\nl.m3u8\r\nfile://" + QFile::encodeName(a) + "\r\n");
    const Result joined = Run({"-q", "-o", Path("out.mp3"), Path("lists/l.m3u8")});
    EXPECT_EQ(joined.exitCode, 0) << joined.err.toStdString();
    EXPECT_EQ(WithoutInfoFrame(Path("out.mp3")), Read(b) + Read(a));
    EXPECT_EQ(joined.err.toStdString(),
              QStringLiteral("tessellon-join: %1: leaves out %2: the file does not exist\n"
                             "tessellon-join: %1: leaves out %1: the playlist names itself\n")
                  .arg(Path("lists/l.m3u8"), Path("gone.mp3"))
                  .toStdString());

    Write(Path("empty.m3u"), "#EXTM3U\n");
    Write(Path("binary.m3u"), QByteArray("\xFF\xFB\x90\0\0", 5));
    for (const QString& list : {Path("empty.m3u"), Path("binary.m3u")}) {
        const Result refused = Run({"-q", "-o", Path("none.mp3"), list});
        EXPECT_EQ(refused.exitCode, 1);
        EXPECT_TRUE(refused.err.startsWith("tessellon-join: " + list + ": "))
            << refused.err.toStdString();
    }
    const Result trimmed = Run({"-q", "-o", Path("none.mp3"), "--end", "1", Path("lists/l.m3u8")});
    EXPECT_EQ(trimmed.exitCode, 1);
    EXPECT_TRUE(trimmed.err.contains("apply to one file, not to a playlist"));
    EXPECT_FALSE(QFile::exists(Path("none.mp3")));
}

// A subfolder that cannot be read is left out with a warning naming it; the folder given
// being unreadable is an error naming it. As nobody: permissions do not bind root.
TEST_F(TessellonJoinTest, AnUnreadableSubfolderIsAWarningAndAnUnreadableFolderAnError) {
    ASSERT_TRUE(QDir().mkpath(Path("book/closed")));
    const QString a = Track("book/a.mp3", 30);
    Track("book/closed/b.mp3", 20);
    const auto readable = QFile::ReadOwner | QFile::ExeOwner | QFile::WriteOwner |
                          QFile::ReadOther | QFile::ExeOther | QFile::WriteOther;
    for (const QString& path : {dir_.path(), Path("book")})
        QFile::setPermissions(path, readable);
    QFile::setPermissions(a, readable);
    QFile::setPermissions(Path("book/closed"), {});
    // Root reads any folder: it runs the program as nobody.
    const bool root = geteuid() == 0;
    if (root && QStandardPaths::findExecutable("runuser").isEmpty())
        GTEST_SKIP() << "runs as root without runuser, and permissions do not bind root";
    const auto run = [&](const QStringList& arguments) {
        QProcess process;
        if (root)
            process.start("runuser",
                          QStringList{"-u", "nobody", "--", TESSELLON_JOIN_EXE} + arguments);
        else
            process.start(TESSELLON_JOIN_EXE, arguments);
        EXPECT_TRUE(process.waitForFinished(60'000));
        return Result{process.exitCode(), {}, QString::fromUtf8(process.readAllStandardError())};
    };
    const Result skipping = run({"-q", "-r", "-o", Path("out.mp3"), Path("book")});
    EXPECT_EQ(skipping.exitCode, 0) << skipping.err.toStdString();
    EXPECT_TRUE(skipping.err.startsWith(
        QStringLiteral("tessellon-join: %1: leaves out %2: the folder cannot be read")
            .arg(Path("book"), Path("book/closed"))))
        << skipping.err.toStdString();
    EXPECT_EQ(WithoutInfoFrame(Path("out.mp3")), Read(a));

    const Result failing = run({"-q", "-o", Path("none.mp3"), Path("book/closed")});
    EXPECT_EQ(failing.exitCode, 1);
    EXPECT_TRUE(failing.err.startsWith("tessellon-join: " + Path("book/closed") +
                                       ": the folder cannot be read"))
        << failing.err.toStdString();
    QFile::setPermissions(Path("book/closed"), readable);
}

// What a table of chapters or a cue sheet cannot hold is refused before a byte is written, by
// the name of the file concerned: a cue sheet's FILE line cannot name a file with a line break,
// the table's count of entries is one byte.
TEST_F(TessellonJoinTest, ChaptersAndCueSheetsRefuseWhatTheyCannotHold) {
    const QString a = Track("a.mp3", 2);
    struct Case {
        QStringList options;
        QString output;
        int inputs;
        QString reason;
    };
    for (const Case& c :
         {Case{{"--cue"}, Path("one\n#EXTINF:1,evil\nevil.mp3"), 2, "line break"},
          Case{{"--cue"}, Path("one\r.mp3"), 2, "line break"},
          Case{{"--chapters"}, Path("many.mp3"), 256, "at most 255 tracks, not 256"}}) {
        SCOPED_TRACE(c.output.toStdString());
        QStringList arguments = c.options + QStringList{"-q", "-o", c.output};
        for (int i = 0; i < c.inputs; ++i)
            arguments << a;
        const Result result = Run(arguments);
        EXPECT_EQ(result.exitCode, 1);
        EXPECT_TRUE(result.err.contains(c.output) && result.err.contains(c.reason))
            << result.err.toStdString();
        EXPECT_EQ(QDir(Path(".")).entryList(QDir::Files), QStringList("a.mp3"))
            << "nothing written";
    }
    // 255 chapters are the most, and every reader lists them all.
    QStringList arguments = {"-q", "--chapters", "-o", Path("most.mp3")};
    for (int i = 0; i < 255; ++i)
        arguments << a;
    ASSERT_EQ(Run(arguments).exitCode, 0);
    if (const QString ffprobe = QStandardPaths::findExecutable("ffprobe"); !ffprobe.isEmpty()) {
        QProcess probe;
        probe.start(ffprobe, {"-v", "error", "-show_entries", "chapter=start", "-of", "csv=p=0",
                              Path("most.mp3")});
        ASSERT_TRUE(probe.waitForFinished(30'000));
        EXPECT_EQ(probe.readAllStandardOutput().count('\n'), 255);
    }
    if (const QString python = QStandardPaths::findExecutable("python3", {"/usr/bin"});
        !python.isEmpty()) {
        QProcess mutagen;
        mutagen.start(python,
                      {"-c",
                       "import sys, mutagen.id3 as i; t = i.ID3(sys.argv[1]); "
                       "print(len(t.getall('CHAP')), len(t.getall('CTOC')[0].child_element_ids))",
                       Path("most.mp3")});
        ASSERT_TRUE(mutagen.waitForFinished(30'000));
        if (mutagen.exitCode() == 0) {
            EXPECT_EQ(mutagen.readAllStandardOutput().trimmed(), "255 255");
        }
    }
}

// Each input gets a chapter and a cue track at the byte and time where its first frame went;
// a long or empty title, or one with quotes and any script, still gets both.
TEST_F(TessellonJoinTest, ChaptersAndACueSheetMarkWhereEachInputBegins) {
    const QString a = Track("a.mp3", 40), b = Track("b.mp3", 60), c = Track("c.mp3", 20);
    const QString longTitle = QStringLiteral("日本語 ") + QString(300, QLatin1Char('x'));
    OutputTagWriter::Write(a, {.Title = "Say \"hi\"", .Performers = {"Earth, Wind & Fire"}});
    OutputTagWriter::Write(c, {.Title = longTitle});
    const Result result = Run({"-q", "--chapters", "--cue", "-o", Path("out.mp3"), a, b, c});
    ASSERT_EQ(result.exitCode, 0) << result.err.toStdString();

    TagLib::MPEG::File file(QFile::encodeName(Path("out.mp3")).constData());
    const TagLib::ID3v2::FrameList chapters = file.ID3v2Tag()->frameList("CHAP");
    ASSERT_EQ(chapters.size(), 3u);
    const QByteArray out = Read(Path("out.mp3"));
    // Where a's first frame went, after the output's header frame and the silent frame before a,
    // both of the same header word as the tracks' frames (b has no tag), the silent one of their
    // length too.
    const QByteArray word = Read(b).left(4);
    const qint64 frame = FrameLength(FrameFormat{});
    const qint64 head = out.indexOf(word, out.indexOf(word) + 1) + frame;
    struct Expected {
        QString title;
        std::uint32_t frames; // before the chapter
    };
    const Expected expected[] = {{"Say \"hi\"", 0}, {"b", 40}, {longTitle.left(117) + "…", 100}};
    for (int i = 0; i < 3; ++i) {
        SCOPED_TRACE(i);
        const auto* chapter = dynamic_cast<TagLib::ID3v2::ChapterFrame*>(chapters[i]);
        ASSERT_TRUE(chapter);
        // The tracks have no LAME tag: each plays from its first frame's first decoded sample,
        // the first one too, behind the silent frame that the delay skips.
        EXPECT_EQ(chapter->startTime(), expected[i].frames * 1152 * 1000 / 44100);
        EXPECT_EQ(chapter->startOffset(), head + expected[i].frames * frame);
        const auto& titles = chapter->embeddedFrameListMap()["TIT2"];
        ASSERT_EQ(titles.size(), 1u);
        EXPECT_EQ(ToQString(titles.front()->toString()), expected[i].title);
    }
    const auto* last = dynamic_cast<TagLib::ID3v2::ChapterFrame*>(chapters[2]);
    EXPECT_EQ(last->endOffset(), out.size());
    EXPECT_EQ(file.ID3v2Tag()->frameList("CTOC").size(), 1u);
    EXPECT_EQ(QString::fromUtf8(Read(Path("out.cue"))),
              "PERFORMER \"Earth, Wind & Fire\"\n"
              "FILE \"out.mp3\" MP3\n"
              "  TRACK 01 AUDIO\n    TITLE \"Say 'hi'\"\n"
              "    PERFORMER \"Earth, Wind & Fire\"\n    INDEX 01 00:00:00\n"
              "  TRACK 02 AUDIO\n    TITLE \"b\"\n    INDEX 01 00:01:03\n"
              "  TRACK 03 AUDIO\n    TITLE \"" +
                  longTitle.left(80) + "\"\n    INDEX 01 00:02:46\n");

    // Every chapter as ffmpeg reads them.
    if (const QString ffprobe = QStandardPaths::findExecutable("ffprobe"); !ffprobe.isEmpty()) {
        QProcess probe;
        probe.start(ffprobe, {"-v", "error", "-show_entries", "chapter=start", "-of", "csv=p=0",
                              Path("out.mp3")});
        ASSERT_TRUE(probe.waitForFinished(30'000));
        EXPECT_EQ(probe.readAllStandardOutput(), "0\n1044\n2612\n");
    }

    const Result refused = Run({"-q", "--cue", "-o", Path("out.mp3"), a, b});
    EXPECT_EQ(refused.exitCode, 1);
    EXPECT_TRUE(refused.err.contains(Path("out.cue") + ": already exists"))
        << refused.err.toStdString();
}

// Silent frames: no loudness to bring up, so no gain; the texts keep one width.
TEST_F(TessellonJoinTest, ReplayGainGoesIntoTheTagBesideTheChapters) {
    const QString a = Track("a.mp3", 40), b = Track("b.mp3", 60);
    const Result result = Run({"-q", "--replaygain", "--chapters", "-o", Path("out.mp3"), a, b});
    ASSERT_EQ(result.exitCode, 0) << result.err.toStdString();
    TagLib::MPEG::File file(QFile::encodeName(Path("out.mp3")).constData());
    const TagLib::PropertyMap properties = file.properties();
    EXPECT_EQ(properties["REPLAYGAIN_TRACK_GAIN"], TagLib::StringList("+00.00 dB"));
    EXPECT_EQ(properties["REPLAYGAIN_TRACK_PEAK"], TagLib::StringList("0.000000"));
    EXPECT_EQ(file.ID3v2Tag()->frameList("CHAP").size(), 2u);
}

TEST_F(TessellonJoinTest, TheOutputCarriesTheFirstInputsTagWithTheFieldsGiven) {
    const QString a = Track("a.mp3"), b = Track("b.mp3");
    // Values with commas in them stay whole.
    const OutputTag first{
        "Première", {"Earth, Wind & Fire", "Ана"}, "Album", 1999, 4, {"Funk, Soul"}, "Old"};
    OutputTagWriter::Write(a, first);
    OutputTagWriter::Write(b, {"Second", {"Other"}, "Other", 2000, 5, {"Jazz"}, "B"});

    ASSERT_EQ(Run({"-q", "-o", Path("auto.mp3"), a, b}).exitCode, 0);
    EXPECT_EQ(OutputTagReader::Read(Path("auto.mp3")), first);

    const Result given =
        Run({"-q", "-o", Path("given.mp3"), "--title", "Joined <1>", "--artist", "X, Y", "--artist",
             "Z", "--year", "2024", "--comment", "", "--track", "0", a, b});
    ASSERT_EQ(given.exitCode, 0) << given.err.toStdString();
    EXPECT_EQ(OutputTagReader::Read(Path("given.mp3")),
              (OutputTag{"Joined <1>", {"X, Y", "Z"}, "Album", 2024, 0, {"Funk, Soul"}, ""}));
}

// A value stays whole, commas and all, as another tag reader reads it back; each repeat adds one,
// and an empty one removes the field.
TEST_F(TessellonJoinTest, RepeatedArtistsAndGenresAreSeveralValues) {
    const QString python = "/usr/bin/python3";
    QProcess probe;
    probe.start(python, {"-c", "import mutagen"});
    if (!probe.waitForFinished(30'000) || probe.exitCode() != 0)
        GTEST_SKIP() << "mutagen is needed";
    const QString a = Track("a.mp3");
    OutputTagWriter::Write(a, {.Performers = {"Old"}, .Genres = {"Jazz"}});
    const auto frames = [&](const QString& path) {
        QProcess read;
        read.start(python, {"-c",
                            "import sys, mutagen.id3 as m\n"
                            "t = m.ID3(sys.argv[1])\n"
                            "for f in ('TPE1', 'TCON'):\n"
                            "    print(f, t[f].text if f in t else None)",
                            path});
        EXPECT_TRUE(read.waitForFinished(30'000));
        return QString::fromUtf8(read.readAllStandardOutput());
    };
    ASSERT_EQ(Run({"-q", "-o", Path("several.mp3"), "--artist", "Lark, Wren & Finch", "--art",
                   "Heron", "--genre=Folk, Rock", a})
                  .exitCode,
              0);
    EXPECT_EQ(frames(Path("several.mp3")),
              "TPE1 ['Lark, Wren & Finch', 'Heron']\nTCON ['Folk, Rock']\n");
    ASSERT_EQ(Run({"-q", "-o", Path("none.mp3"), "--artist", "", a}).exitCode, 0);
    EXPECT_EQ(frames(Path("none.mp3")), "TPE1 None\nTCON ['Jazz']\n");
}

// -v tells what is re-encoded before the join, and each input's frames as it ends.
TEST_F(TessellonJoinTest, VerboseTellsTheConversionsAndTheFramesOfEachInput) {
    const QString a = Track("a.mp3", 100), b = Track("b.mp3", 50);
    const Result copied = Run({"-v", "-o", Path("out.mp3"), a, "--start", "-0:00.5", b});
    ASSERT_EQ(copied.exitCode, 0) << copied.err.toStdString();
    EXPECT_EQ(copied.err.toStdString(),
              QStringLiteral("tessellon-join: every input is copied as it is; none is re-encoded\n"
                             "  0% 1/2 a.mp3\ntessellon-join: %1: 100 frames copied\n"
                             " 50% 2/2 b.mp3\ntessellon-join: %2: 20 frames copied\n100% done\n")
                  .arg(a, b)
                  .toStdString());
    if (QStandardPaths::findExecutable("lame").isEmpty())
        GTEST_SKIP() << "lame is needed";
    Mp3Builder().Frames(20, FrameFormat{.sampleRate = 48000}).WriteTo(Path("c.mp3"));
    const Result converted = Run({"-v", "-q", "-f", "-o", Path("out.mp3"), a, Path("c.mp3")});
    ASSERT_EQ(converted.exitCode, 0) << converted.err.toStdString();
    const QStringList lines = converted.err.split(u'\n', Qt::SkipEmptyParts);
    ASSERT_EQ(lines.size(), 3) << converted.err.toStdString();
    EXPECT_EQ(lines[0], "tessellon-join: " + Path("c.mp3") +
                            ": re-encoded to 128 kbit/s, 44.1 kHz: sample rate 48 kHz, not "
                            "44.1 kHz");
    EXPECT_EQ(lines[1], "tessellon-join: " + a + ": 100 frames copied");
    EXPECT_TRUE(lines[2].startsWith("tessellon-join: " + Path("c.mp3") + ": "));
    EXPECT_TRUE(lines[2].endsWith(" frames copied from its re-encoded copy"))
        << lines[2].toStdString();
}

// A tag too big for the first input's room is written before the frames; the file is the one that
// writing the tag after a pure join gives.
TEST_F(TessellonJoinTest, ATagThatOutgrowsTheFirstInputsRoomGivesTheSameTagAndAudio) {
    const QString a = Track("a.mp3"), b = Track("b.mp3");
    OutputTagWriter::Write(a, {"Title", {"Artist"}, "", 0, 0, {}, ""});
    const QString comment(4096, QLatin1Char('c'));
    ASSERT_EQ(Run({"-q", "--comment", comment, "-o", Path("out.mp3"), a, b}).exitCode, 0);
    ASSERT_EQ(Run({"-q", "--no-tag", "-o", Path("pure.mp3"), a, b}).exitCode, 0);
    const OutputTag tag{"Title", {"Artist"}, "", 0, 0, {}, comment};
    OutputTagWriter::Write(Path("pure.mp3"), tag);
    EXPECT_EQ(OutputTagReader::Read(Path("out.mp3")), tag);
    // The bytes after the ID3v2 tag.
    const auto audio = [](const QByteArray& file) {
        qsizetype size = 10;
        for (int i = 6; i < 10; ++i)
            size = size + (qsizetype(file[i] & 0x7F) << (7 * (9 - i)));
        return file.mid(size);
    };
    const QByteArray joined = audio(WithoutInfoFrame(Path("out.mp3")));
    EXPECT_EQ(joined, audio(WithoutInfoFrame(Path("pure.mp3"))));
    EXPECT_EQ(joined, audio(Read(a)) + Read(b));
}

TEST_F(TessellonJoinTest, NoTagWritesNoTagAtAll) {
    const QString a = Track("a.mp3"), b = Track("b.mp3");
    const QByteArray frames = Read(a);
    OutputTagWriter::Write(a, {"Title", {"Artist"}, "", 0, 0, {}, ""});
    ASSERT_NE(Read(a), frames);
    ASSERT_EQ(Run({"-q", "--no-tag", "-o", Path("out.mp3"), a, b}).exitCode, 0);
    EXPECT_EQ(WithoutInfoFrame(Path("out.mp3")), frames + Read(b));
}

TEST_F(TessellonJoinTest, QuietPrintsNothing) {
    const Result result = Run({"-q", "-o", Path("out.mp3"), Track("a.mp3")});
    EXPECT_EQ(result.exitCode, 0);
    EXPECT_TRUE(result.err.isEmpty()) << result.err.toStdString();
}

TEST_F(TessellonJoinTest, TrimTimesApplyToTheInputThatFollows) {
    // 100 frames of 26 ms each. --end 1 s keeps frames up to the first that ends after it
    // (ends at 1.014 s: 39 frames); --start 1 s keeps frames from the first that ends at or
    // after it (the 39th again: 62 frames).
    const QString a = Track("a.mp3"), b = Track("b.mp3"), c = Track("c.mp3");
    const Result result = Run({"-o", Path("out.mp3"), "--end=1", a, "--start", "0:01.000", b, c});
    ASSERT_EQ(result.exitCode, 0) << result.err.toStdString();
    EXPECT_EQ(WithoutInfoFrame(Path("out.mp3")).size(),
              (39 + 62 + 100) * FrameLength(FrameFormat{}));
}

// A time from the end counts back from the exact length, whatever a header claims: the same
// frames as the time from the start that it lands on. At 32 kHz a frame lasts 36 ms exactly.
TEST_F(TessellonJoinTest, TimesFromTheEndCountBackFromTheExactLength) {
    const FrameFormat format{.sampleRate = 32000};
    for (const std::uint32_t promised : {0u, 10u, 1000u}) {
        SCOPED_TRACE(promised);
        const QString a = Path(QString("promises %1.mp3").arg(promised));
        Mp3Builder builder;
        if (promised > 0)
            builder.XingFrame({.info = true, .frames = promised}, format);
        builder.Frames(100, format).WriteTo(a); // 3.6 s
        const auto joined = [&](const QStringList& trims) {
            const Result result =
                Run(QStringList{"-q", "-f", "-o", Path("out.mp3")} + trims + QStringList{a});
            EXPECT_EQ(result.exitCode, 0) << result.err.toStdString();
            return Read(Path("out.mp3"));
        };
        EXPECT_EQ(joined({"--start", "-1"}), joined({"--start", "2.6"}));
        EXPECT_EQ(joined({"--end=-0:00.5", "--start", "500ms"}),
                  joined({"--start", "0.5", "--end", "3.1"}));
        EXPECT_EQ(joined({"--end", "-0"}), joined({}));
    }
}

// Each input is read whole only by the join; a header's frame count is its word for the length
// until then. The trims are checked on the true length, and every frame the file holds is joined.
TEST_F(TessellonJoinTest, AHeaderThatMisstatesTheLengthGivesWayToTheFrames) {
    const FrameFormat format;
    for (const std::uint32_t promised : {10u, 1000u}) {
        SCOPED_TRACE(promised);
        const QString a = Path(QString("promises %1.mp3").arg(promised));
        Mp3Builder()
            .XingFrame({.info = true, .frames = promised}, format)
            .Frames(100, format)
            .WriteTo(a);
        const Result joined = Run({"-f", "--no-tag", "-o", Path("out.mp3"), a});
        ASSERT_EQ(joined.exitCode, 0) << joined.err.toStdString();
        EXPECT_EQ(WithoutInfoFrame(Path("out.mp3")).size(), 100 * FrameLength(format));
        const Result beyond = Run({"-f", "-o", Path("out.mp3"), "--end", "0:00:03", a});
        EXPECT_EQ(beyond.exitCode, 1);
        EXPECT_TRUE(beyond.err.contains(": --end 0:00:03 lies outside the track, which runs from 0 "
                                        "to 0:00:02.612"))
            << beyond.err.toStdString();
    }
}

TEST_F(TessellonJoinTest, HelpAndVersionGoToStandardOutput) {
    for (const char* option : {"--help", "-h", "--version"}) {
        const Result result = Run({option});
        EXPECT_EQ(result.exitCode, 0) << option;
        EXPECT_TRUE(result.out.startsWith(
            option == QString("--version")
                ? "tessellon-join (Tessellon) " TESSELLON_VERSION "\n"
                : "Usage: tessellon-join [OPTION]... -o OUT.mp3 [TRIM]... IN.mp3"))
            << result.out.toStdString();
        EXPECT_TRUE(result.err.isEmpty());
    }
}

TEST_F(TessellonJoinTest, UsageErrorExitsWithTwoAndAHint) {
    const Result result = Run({Track("a.mp3")});
    EXPECT_EQ(result.exitCode, 2);
    EXPECT_EQ(result.err, "tessellon-join: no output file given (-o OUT.mp3)\n"
                          "Try 'tessellon-join --help' for more information.\n");
}

const Language German = {{"LANGUAGE", "de"}, {"LANG", "de_DE.UTF-8"}};

// Messages follow the system's language, and are English where it is none or C: LANGUAGE is
// read only beside a locale that is not C, as gettext reads it.
TEST_F(TessellonJoinTest, SpeaksTheSystemsLanguage) {
    const QString a = Track("a.mp3");
    const Result usage = Run({a}, German);
    EXPECT_EQ(usage.exitCode, 2);
    EXPECT_EQ(usage.err, "tessellon-join: keine Ausgabedatei angegeben (-o AUSGABE.mp3)\n"
                         "„tessellon-join --help“ liefert weitere Informationen.\n");
    const QString german = ": die Datei existiert nicht\n", english = ": the file does not exist\n";
    for (const auto& [language, message] :
         {std::pair{German, german}, std::pair{Language{{"LANG", "de_DE.UTF-8"}}, german},
          std::pair{Language{{"LC_ALL", "de_DE.UTF-8"}}, german},
          std::pair{Language{{"LANG", "C.UTF-8"}}, english}, std::pair{Language{}, english},
          std::pair{Language{{"LANG", "en_US.UTF-8"}}, english},
          std::pair{Language{{"LANGUAGE", "de"}, {"LANG", "en_US.UTF-8"}}, german},
          std::pair{Language{{"LANGUAGE", "de"}, {"LC_ALL", "C"}}, english},
          std::pair{Language{{"LANGUAGE", "de"}, {"LANG", "de_DE.UTF-8"}, {"LC_ALL", "C.UTF-8"}},
                    english},
          std::pair{Language{{"LANGUAGE", "de"}, {"LC_MESSAGES", "POSIX"}}, english},
          std::pair{Language{{"LANGUAGE", "de"}}, english}}) {
        const Result missing = Run({"-o", Path("out.mp3"), a, Path("missing.mp3")}, language);
        EXPECT_EQ(missing.exitCode, 1);
        EXPECT_EQ(missing.err, "tessellon-join: " + Path("missing.mp3") + message)
            << (language.isEmpty() ? "" : language.last().second.toStdString());
    }
    EXPECT_FALSE(QFileInfo::exists(Path("out.mp3")));
}

// The column where the options' descriptions start, beside an option or below it.
std::set<qsizetype> DescriptionColumns(const QString& help) {
    static const QRegularExpression option("^  (?:-[a-z], |    )--[a-z-]*(?:=[A-Z]+)?( {2,})\\S");
    static const QRegularExpression below("^( {10,})\\S");
    std::set<qsizetype> columns;
    bool inOptions = false;
    for (const QString& line : help.split(u'\n')) {
        if (const auto match = option.match(line); match.hasMatch()) {
            inOptions = true;
            columns.insert(match.capturedEnd(1));
        } else if (const auto next = below.match(line); inOptions && next.hasMatch()) {
            columns.insert(next.capturedEnd(1));
        }
    }
    return columns;
}

// help2man makes the manual page of the English help; the German one reads as the same table.
TEST_F(TessellonJoinTest, TheHelpInGermanNamesEveryOptionInOneColumn) {
    const Result english = Run({"--help"}), german = Run({"--help"}, German);
    ASSERT_EQ(german.exitCode, 0);
    EXPECT_TRUE(german.out.startsWith("Aufruf: tessellon-join [OPTION]... -o AUSGABE.mp3 "))
        << german.out.toStdString();
    const auto options = [](const QString& help) {
        std::set<QString> names;
        for (const auto& match : QRegularExpression("--[a-z][a-z-]*").globalMatch(help))
            names.insert(match.captured());
        return names;
    };
    EXPECT_EQ(options(german.out), options(english.out));
    for (const QString& help : {english.out, german.out})
        EXPECT_EQ(DescriptionColumns(help).size(), 1u) << help.toStdString();
}

// A terminal of 80 columns shows every line of the help whole, in either language.
TEST_F(TessellonJoinTest, TheHelpFitsEightyColumns) {
    for (const Language& language : {Language{}, German}) {
        const Result help = Run({"--help"}, language);
        ASSERT_EQ(help.exitCode, 0);
        for (const QString& line : help.out.split(u'\n'))
            EXPECT_LE(line.toUcs4().size(), 80) << line.toStdString();
    }
}

// -n prints the plan and writes nothing: each input with what happens to it, the output's
// length, chapters and cue sheet; exit 1, with the reason, for a join that cannot run.
TEST_F(TessellonJoinTest, ADryRunPrintsThePlanAndWritesNothing) {
    const QString a = Track("a.mp3", 100);
    const QString b = Path("b.mp3");
    Mp3Builder().Frames(20, FrameFormat{.sampleRate = 48000}).WriteTo(b);
    const QString out = Path("out.mp3");
    const Result plan = Run({"-n", "--chapters", "--cue", "-o", out, a, "--end", "0.2", b});
    EXPECT_EQ(plan.exitCode, 0) << plan.err.toStdString();
    EXPECT_EQ(plan.err, "");
    EXPECT_EQ(plan.out, "1. " + a +
                            "  0:00:02.612  copied (128 kbit/s, 44.1 kHz)\n"
                            "2. " +
                            b +
                            "  0:00:00.200  re-encoded to 128 kbit/s, 44.1 kHz: sample rate "
                            "48 kHz, not 44.1 kHz\n"
                            "Output: " +
                            out +
                            ", 0:00:02.812, 2 inputs, 1 re-encoded\n"
                            "Chapters: 2, one per input\n"
                            "Cue sheet: " +
                            Path("out.cue") + "\n");
    EXPECT_EQ(QDir(Path("")).entryList(QDir::Files), QStringList({"a.mp3", "b.mp3"}));

    // Without -o the plan names no output; refused, it says why and exits with 1.
    const Result refused = Run({"-n", "--no-convert", a, b});
    EXPECT_EQ(refused.exitCode, 1);
    EXPECT_TRUE(
        refused.out.contains("Output: no output given, 0:00:03.092, 2 inputs, 1 re-encoded"))
        << refused.out.toStdString();
    EXPECT_TRUE(refused.err.startsWith("tessellon-join: the tracks cannot be joined without "
                                       "re-encoding 1 track to 128 kbit/s, 44.1 kHz:\n  " +
                                       b + ": sample rate 48 kHz, not 44.1 kHz"))
        << refused.err.toStdString();
    EXPECT_EQ(QDir(Path("")).entryList(QDir::Files), QStringList({"a.mp3", "b.mp3"}));
}

// The count of tracks that a join would convert takes its plural form, in every language.
TEST_F(TessellonJoinTest, ARefusedConversionCountsTheTracks) {
    const QString a = Track("a.mp3");
    const auto atRate = [this](const QString& name, int sampleRate) {
        Mp3Builder().Frames(20, FrameFormat{.sampleRate = sampleRate}).WriteTo(Path(name));
        return Path(name);
    };
    const QString b = atRate("b.mp3", 48000), c = atRate("c.mp3", 32000);
    const struct {
        Language language;
        QStringList inputs;
        QString firstLine;
    } cases[] = {
        {{},
         {a, b},
         "the tracks cannot be joined without re-encoding 1 track to 128 kbit/s, 44.1 kHz:"},
        {{},
         {a, b, c},
         "the tracks cannot be joined without re-encoding 2 tracks to 128 kbit/s, 44.1 kHz:"},
        {German,
         {a, b},
         "die Titel lassen sich nur zusammenfügen, wenn 1 Titel in 128 kbit/s, 44.1 kHz "
         "neu kodiert wird:"},
        {German,
         {a, b, c},
         "die Titel lassen sich nur zusammenfügen, wenn 2 Titel in 128 kbit/s, 44.1 kHz "
         "neu kodiert werden:"},
    };
    for (const auto& c : cases) {
        const Result refused =
            Run(QStringList{"-q", "--no-convert", "-o", Path("out.mp3")} + c.inputs, c.language);
        EXPECT_EQ(refused.exitCode, 1);
        EXPECT_EQ(refused.err.section(u'\n', 0, 0), "tessellon-join: " + c.firstLine);
    }
    EXPECT_FALSE(QFileInfo::exists(Path("out.mp3")));
}

// Never a join: the output stays unwritten, whatever else the line holds.
TEST_F(TessellonJoinTest, AMalformedCommandLineGivesOneErrorLineAndNoJoin) {
    const QString a = Track("a.mp3");
    const QString out = Path("out.mp3");
    for (const QStringList& arguments :
         {QStringList{}, QStringList{"-o", out, "--start=", a}, QStringList{a, "-o", out, "-o"},
          QStringList{"--output", out, "--output", Path("b.mp3"), a}, QStringList{"-o", out, "-"},
          QStringList{"-o", out, "--no-tag=1", a}}) {
        const Result result = Run(arguments);
        EXPECT_EQ(result.exitCode, 2) << arguments.join(' ').toStdString();
        const QStringList lines = result.err.split('\n', Qt::SkipEmptyParts);
        ASSERT_EQ(lines.size(), 2) << result.err.toStdString();
        EXPECT_TRUE(lines[0].startsWith("tessellon-join: ")) << result.err.toStdString();
        EXPECT_EQ(lines[1], "Try 'tessellon-join --help' for more information.");
        EXPECT_TRUE(result.out.isEmpty());
        EXPECT_EQ(QDir(dir_.path()).entryList(QDir::Files), QStringList{"a.mp3"});
    }
}

TEST_F(TessellonJoinTest, FailuresExitWithOneNamingTheFileAndWriteNothing) {
    const QString a = Track("a.mp3"), b = Track("b.mp3", 5);
    Write(Path("notes.mp3"), "not audio at all\n");
    struct Case {
        QStringList arguments;
        QString messagePart;
    };
    const Case cases[] = {
        {{a, Path("missing.mp3")}, "missing.mp3"},
        {{a, Path("notes.mp3")}, "notes.mp3"},
        {{"--start", "0:00:03", a}, "a.mp3: --start 0:00:03"},
        {{"--end", "-0:00:03", a},
         "a.mp3: --end -0:00:03 lies before the track's start: it counts back from the end, "
         "and the track lasts 0:00:02.612"},
        {{"--start", "-1", "--end", "0:00:01", a},
         "a.mp3: --start -1 (0:00:01.612) lies after --end 0:00:01"},
        {{"--end", "-2.612", a}, "--end -2.612 leaves nothing of " + a},
        {{"--start", "-0", a}, "--start -0 leaves nothing of " + a},
        {{"--start", "0:00:02", "--end", "0:00:01", a}, "a.mp3: --start 0:00:02 lies after"},
        {{"--start", "0:00:01", "--end", "0:00:01", a},
         "--start 0:00:01 --end 0:00:01 leaves nothing of " + a},
        // 5 frames last 130.6 ms, and their printed length is 0.131.
        {{"--start", "0:0:0.131", b}, "--start 0:0:0.131 leaves nothing of " + b},
    };
    for (const Case& c : cases) {
        const Result result = Run(QStringList{"-f", "-o", Path("out.mp3")} + c.arguments);
        EXPECT_EQ(result.exitCode, 1) << c.messagePart.toStdString();
        EXPECT_TRUE(result.err.contains(c.messagePart)) << result.err.toStdString();
        EXPECT_FALSE(QFile::exists(Path("out.mp3"))) << c.messagePart.toStdString();
    }
}

// The length the program prints may be rounded up: 5 frames last 130.6 ms and print as 0.131.
TEST_F(TessellonJoinTest, AnEndTimeOfThePrintedLengthIsAccepted) {
    const QString a = Track("a.mp3", 5);
    const Result result = Run({"-o", Path("out.mp3"), "--end", "0:0:0.131", a});
    EXPECT_EQ(result.exitCode, 0) << result.err.toStdString();
    EXPECT_EQ(WithoutInfoFrame(Path("out.mp3")), Read(a));
    EXPECT_EQ(Run({"-f", "-o", Path("out.mp3"), "--end", "0:0:0.132", a}).exitCode, 1);
}

// Inputs and an output reached by short relative paths from a working folder so deep that their
// absolute paths exceed what the system takes join as at a short path, a converted one too.
TEST_F(TessellonJoinTest, APathDeeperThanTheSystemNamesJoinsFromTheWorkingFolder) {
    if (QStandardPaths::findExecutable("lame").isEmpty())
        GTEST_SKIP() << "lame is needed";
    const QString a = Track("a.mp3");
    Mp3Builder()
        .Frames(20, FrameFormat{.bitRate = 192000, .sampleRate = 48000})
        .WriteTo(Path("c.mp3"));
    ASSERT_EQ(Run({"-q", "-o", Path("short.mp3"), a, Path("c.mp3")}).exitCode, 0);
    // 16 folders of 250 bytes, then three more named relative to them: 4,900 bytes and more.
    const QString script = R"(set -e
        n=$(printf '%0250d' 0)
        top=$PWD
        trap 'cd "$top" && rm -rf "$n"' EXIT
        for i in $(seq 16); do mkdir "$n"; cd "$n"; done
        r=$n/$n/$n
        mkdir -p "$r"
        cp "$1" "$r/a.mp3"; cp "$2" "$r/c.mp3"
        "$0" -q -o "$n/$n/out.mp3" "$r/a.mp3" "$r/c.mp3"
        cmp "$n/$n/out.mp3" "$3"
        "$0" -q -o folder.mp3 "$r"
        cmp folder.mp3 "$3"
        [ ${#PWD} -gt 4000 ])";
    QProcess shell;
    shell.setWorkingDirectory(dir_.path());
    shell.start("/bin/bash",
                {"-c", script, TESSELLON_JOIN_EXE, a, Path("c.mp3"), Path("short.mp3")});
    ASSERT_TRUE(shell.waitForFinished(60'000));
    EXPECT_EQ(shell.exitCode(), 0) << shell.readAll().toStdString();
}

// Qt reads a name that is not valid UTF-8 with a replacement mark and cannot open the file by
// it: a folder's or a playlist's other files join, with a warning naming that one and why
// (never that it is missing); a subfolder of such a name is named the same way, and a folder
// that holds nothing else gives an error.
TEST_F(TessellonJoinTest, AFileNamedInBytesThatAreNoValidTextIsLeftOutByName) {
    ASSERT_TRUE(QDir().mkpath(Path("book")));
    ASSERT_TRUE(QDir().mkpath(Path("only")));
    const QString a = Track("book/a.mp3", 30), c = Track("book/c.mp3", 20);
    const QByteArray book = QFile::encodeName(Path("book"));
    const Testing::UndecodableNames names(dir_.path());
    names.Place(Track("b.mp3", 10), "book/b\xff.mp3");
    names.Place(Track("cover.jpg", 1), "book/cover\xff.jpg"); // no MP3 file: not named
    names.Place(Track("o.mp3", 10), "only/o\xfe.mp3");
    names.MakeFolder("book/sub\xff");
    const QString reason = ": its name is not valid UTF-8, so it cannot be opened by the name "
                           "shown; rename it to join it\n";
    const QString mark(QChar::ReplacementCharacter);

    const Result flat = Run({"-q", "-o", Path("flat.mp3"), Path("book")});
    EXPECT_EQ(flat.exitCode, 0) << flat.err.toStdString();
    EXPECT_EQ(flat.err.toStdString(), ("tessellon-join: " + Path("book") + ": leaves out " +
                                       Path("book/b") + mark + ".mp3" + reason)
                                          .toStdString());
    EXPECT_EQ(WithoutInfoFrame(Path("flat.mp3")), Read(a) + Read(c));

    const Result deep = Run({"-q", "-r", "-o", Path("deep.mp3"), Path("book")});
    EXPECT_EQ(deep.exitCode, 0) << deep.err.toStdString();
    EXPECT_TRUE(deep.err.contains(Path("book/sub") + mark +
                                  ": the folder's name is not valid UTF-8, so its files cannot"))
        << deep.err.toStdString();

    Write(Path("l.m3u8"), "file://" + book + "/b%FF.mp3\n" + QFile::encodeName(a) + "\n");
    const Result listed = Run({"-q", "-o", Path("listed.mp3"), Path("l.m3u8")});
    EXPECT_EQ(listed.exitCode, 0) << listed.err.toStdString();
    EXPECT_TRUE(listed.err.endsWith(Path("book/b") + mark + ".mp3" + reason))
        << listed.err.toStdString();

    const Result only = Run({"-q", "-o", Path("none.mp3"), Path("only")});
    EXPECT_EQ(only.exitCode, 1);
    EXPECT_TRUE(only.err.endsWith(Path("only") + ": the folder holds no .mp3 file that can be "
                                                 "joined\n"))
        << only.err.toStdString();
    EXPECT_FALSE(only.err.contains("does not exist")) << only.err.toStdString();
    EXPECT_FALSE(QFile::exists(Path("none.mp3")));
}

// A name that is not valid UTF-8 would be read as another name: it is refused, by name, and no
// output is written under a name not given.
TEST_F(TessellonJoinTest, ANameThatIsNoValidTextIsRefused) {
    Track("a.mp3");
    for (const char* line : {"exec \"$0\" -o out.mp3 \"$(printf 'bad\\377.mp3')\"",
                             "exec \"$0\" -o \"$(printf 'out\\377.mp3')\" a.mp3"}) {
        SCOPED_TRACE(line);
        QProcess process;
        process.setWorkingDirectory(dir_.path());
        process.start("/bin/sh", {"-c", line, TESSELLON_JOIN_EXE});
        ASSERT_TRUE(process.waitForFinished(60'000));
        EXPECT_EQ(process.exitCode(), 1);
        EXPECT_TRUE(process.readAllStandardError().contains(
            "the name cannot be read in the system's character set"));
        EXPECT_EQ(QDir(dir_.path()).entryList(QDir::Files).size(), 1);
    }
}

TEST_F(TessellonJoinTest, ExistingOutputIsReplacedOnlyWithForce) {
    const QString a = Track("a.mp3");
    Write(Path("out.mp3"), "older file");

    const Result refused = Run({"-o", Path("out.mp3"), a});
    EXPECT_EQ(refused.exitCode, 1);
    EXPECT_TRUE(refused.err.contains("out.mp3: already exists; give -f"))
        << refused.err.toStdString();
    EXPECT_EQ(Read(Path("out.mp3")), "older file");

    const Result replaced = Run({"-f", "-o", Path("out.mp3"), a});
    EXPECT_EQ(replaced.exitCode, 0) << replaced.err.toStdString();
    EXPECT_EQ(WithoutInfoFrame(Path("out.mp3")), Read(a));
}

// A folder is never replaced, and says so at once, with -f or without.
TEST_F(TessellonJoinTest, AnOutputThatIsAFolderFails) {
    ASSERT_TRUE(QDir(dir_.path()).mkdir("out.mp3"));
    const QString a = Track("a.mp3");
    for (const QStringList& force : {QStringList{}, QStringList{"-f"}}) {
        const Result result = Run(force + QStringList{"-o", Path("out.mp3"), a});
        EXPECT_EQ(result.exitCode, 1);
        EXPECT_EQ(result.err, "tessellon-join: " + Path("out.mp3") +
                                  ": it is a folder; give the name of a file to write\n");
        EXPECT_TRUE(QFileInfo(Path("out.mp3")).isDir());
    }
}

TEST_F(TessellonJoinTest, OutputNamingAnInputIsRefusedAndTheInputKept) {
    const QString a = Track("a.mp3"), b = Track("b.mp3");
    const QByteArray original = Read(a);
    ASSERT_TRUE(QFile::link(a, Path("link.mp3")));
    ASSERT_TRUE(QDir(dir_.path()).mkdir("sub"));
    for (const QString& output : {a, Path("link.mp3"), Path("sub/../a.mp3")}) {
        const Result result = Run({"-f", "-o", output, b, a});
        EXPECT_EQ(result.exitCode, 1) << output.toStdString();
        EXPECT_TRUE(result.err.contains("the output file is the track " + a))
            << result.err.toStdString();
        EXPECT_EQ(Read(a), original) << output.toStdString();
    }
    EXPECT_TRUE(QFileInfo(Path("link.mp3")).isSymLink());
}

// lame's encoding of a few seconds of tones under noise, which keep its bit reservoir in use:
// the frames after a cut get their main data re-laid; scale sets the level.
QString Encode(const QString& path, const QStringList& options, int rate = 44100,
               double scale = 1) {
    const QString lame = QStandardPaths::findExecutable("lame");
    if (lame.isEmpty())
        return {};
    QByteArray raw;
    std::uint32_t noise = 7;
    for (int i = 0; i < 3 * rate; ++i)
        for (int channel = 0; channel < 2; ++channel) {
            noise = noise * 1664525u + 1013904223u;
            const auto sample = static_cast<std::int16_t>(
                scale * (5000 * std::sin(2 * M_PI * (330 + 110 * channel) * i / rate) +
                         static_cast<double>(static_cast<std::int32_t>(noise) >> 20)));
            raw.append(char(sample & 0xFF)).append(char((sample >> 8) & 0xFF));
        }
    QProcess process;
    process.start(lame,
                  QStringList{"--quiet", "-r", "--signed", "--bitwidth", "16", "--little-endian",
                              "-s", QString::number(rate / 1000.0), "-", path} +
                      options);
    process.write(raw);
    process.closeWriteChannel();
    return process.waitForFinished(60'000) && process.exitCode() == 0 ? path : QString();
}

// -o - writes to standard output what -o FILE writes into the file, with the progress on standard
// error alone.
TEST_F(TessellonJoinTest, StandardOutputGetsTheBytesOfTheFile) {
    const QString a = Encode(Path("a.mp3"), {"-b", "128", "--tt", "First"});
    const QString b = Encode(Path("b.mp3"), {"-b", "128"});
    const QString vbr = Encode(Path("vbr.mp3"), {"-V", "4"});
    const QString other = Encode(Path("48k.mp3"), {"-b", "128"}, 48000);
    if (a.isEmpty() || b.isEmpty() || vbr.isEmpty() || other.isEmpty())
        GTEST_SKIP() << "lame is needed";
    struct Case {
        const char* what;
        QStringList arguments;
    };
    const Case cases[] = {
        {"joined whole", {a, b}},
        {"cut at both ends", {"--start", "1.3", a, "--end", "2.1", b}},
        {"cut in a stream of varying bitrate", {"--start", "0.7", vbr, a, "--end", "1.5", vbr}},
        {"with a converted input", {a, "--start", "1", other}},
        {"without a tag", {"--no-tag", "--start", "0.5", a, b}},
        {"with chapters and a title", {"--chapters", "--title", "Both", a, "--start", "2", b}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        QFile::remove(Path("out.mp3"));
        const Result file = Run(QStringList{"-q", "-o", Path("out.mp3")} + c.arguments);
        ASSERT_EQ(file.exitCode, 0) << file.err.toStdString();
        QProcess process;
        process.start(TESSELLON_JOIN_EXE, QStringList{"-o", "-"} + c.arguments);
        ASSERT_TRUE(process.waitForFinished(60'000));
        EXPECT_EQ(process.exitCode(), 0);
        const QByteArray out = process.readAllStandardOutput();
        EXPECT_TRUE(out == Read(Path("out.mp3"))) << out.size() << " bytes streamed";
        const QString err = QString::fromUtf8(process.readAllStandardError());
        EXPECT_TRUE(err.startsWith("  0% 1/") && err.endsWith("100% done\n")) << err.toStdString();
    }
}

// -n with --match-loudness measures the inputs and prints each one's change as the join then
// makes it: the same steps, towards the whole or a level given, a re-encoded input's figure
// being of its source.
TEST_F(TessellonJoinTest, ADryRunPrintsTheLoudnessChangesThatTheJoinMakes) {
    const QString quiet = Encode(Path("quiet.mp3"), {"-b", "128"}, 44100, 0.15);
    const QString loud = Encode(Path("loud.mp3"), {"-b", "128"}, 44100, 4);
    const QString plain = Encode(Path("plain.mp3"), {"-b", "128"});
    const QString other = Encode(Path("48k.mp3"), {"-b", "128"}, 48000, 0.5);
    if (quiet.isEmpty() || loud.isEmpty() || plain.isEmpty() || other.isEmpty())
        GTEST_SKIP() << "lame is needed";
    const QStringList inputs{quiet, loud, "--start", "1", plain, other};
    for (const QString& option : {QString("--match-loudness"), QString("--match-loudness=-30")}) {
        SCOPED_TRACE(option.toStdString());
        QFile::remove(Path("out.mp3"));
        const Result plan = Run(QStringList{"-n", option, "-o", Path("out.mp3")} + inputs);
        ASSERT_EQ(plan.exitCode, 0) << plan.err.toStdString();
        QStringList planned;
        for (const QString& line : plan.out.split(u'\n'))
            if (line.startsWith("  "))
                planned << line.mid(2);
        ASSERT_EQ(planned.size(), 4) << plan.out.toStdString();
        EXPECT_TRUE(planned[3].startsWith("48k.mp3: ") &&
                    planned[3].endsWith("; measured on its source, before re-encoding"))
            << planned[3].toStdString();
        EXPECT_FALSE(QFileInfo::exists(Path("out.mp3")));

        const Result joined = Run(QStringList{"-f", option, "-o", Path("out.mp3")} + inputs);
        ASSERT_EQ(joined.exitCode, 0) << joined.err.toStdString();
        QStringList applied;
        for (const QString& line : joined.err.split(u'\n'))
            if (line.startsWith("tessellon-join: ") && line.contains(" LUFS)"))
                applied << line.mid(16);
        ASSERT_EQ(applied.size(), 4) << joined.err.toStdString();
        // The copied inputs, one raised and one cut, as the join changes them.
        EXPECT_EQ(planned.mid(0, 3), applied.mid(0, 3));
        EXPECT_TRUE(applied[0].startsWith("quiet.mp3: +")) << applied[0].toStdString();
        EXPECT_TRUE(applied[1].startsWith("loud.mp3: -")) << applied[1].toStdString();
    }
}

// mpg123's gapless decoding of path: 16-bit stereo samples, as played.
std::vector<std::int16_t> Decoded(const QString& path) {
    QProcess process;
    process.start("mpg123", {"-q", "--gapless", "-s", "--stereo", path});
    if (!process.waitForFinished(60'000) || process.exitCode() != 0)
        return {};
    const QByteArray raw = process.readAllStandardOutput();
    std::vector<std::int16_t> samples(std::size_t(raw.size()) / 2);
    std::memcpy(samples.data(), raw.data(), samples.size() * 2);
    return samples;
}

// Where the stereo samples of part lie in all, searched from near on: the sample frame of the
// least squared difference.
qint64 Find(const std::vector<std::int16_t>& all, const std::vector<std::int16_t>& part,
            qint64 near, qint64 reach) {
    qint64 best = -1;
    double bestError = 0;
    for (qint64 at = std::max<qint64>(near - reach, 0); at <= near + reach; ++at) {
        if (std::size_t(2 * at) + part.size() > all.size())
            break;
        double error = 0;
        for (std::size_t i = 0; i < part.size(); ++i)
            error += std::pow(double(all[std::size_t(2 * at) + i]) - part[i], 2);
        if (best < 0 || error < bestError)
            best = at, bestError = error;
    }
    return best;
}

// Each chapter and cue track starts where its track's first sample plays in the joined file,
// found by matching the track's own decoding against the join's: lame's tracks with their LAME
// tags, joined whole and cut, in mpg123's gapless decoding.
TEST_F(TessellonJoinTest, ChaptersAndCueTracksStartWhereEachTracksAudioBegins) {
    const QString a = Encode(Path("a.mp3"), {"-b", "128"});
    const QString b = Encode(Path("b.mp3"), {"-V", "2"});
    const QString c = Encode(Path("c.mp3"), {"-b", "192"});
    if (a.isEmpty() || b.isEmpty() || c.isEmpty())
        GTEST_SKIP() << "lame is needed";
    if (QStandardPaths::findExecutable("mpg123").isEmpty())
        GTEST_SKIP() << "mpg123 is needed";
    const Result result =
        Run({"-q", "--chapters", "--cue", "-o", Path("out.mp3"), a, "--start", "0.5", b, c});
    ASSERT_EQ(result.exitCode, 0) << result.err.toStdString();
    const auto joined = Decoded(Path("out.mp3"));
    TagLib::MPEG::File file(QFile::encodeName(Path("out.mp3")).constData());
    const TagLib::ID3v2::FrameList chapters = file.ID3v2Tag()->frameList("CHAP");
    ASSERT_EQ(chapters.size(), 3u);
    QList<double> cueStarts; // in seconds
    const QRegularExpression index("INDEX 01 (\\d+):(\\d+):(\\d+)");
    for (auto it = index.globalMatch(QString::fromUtf8(Read(Path("out.cue")))); it.hasNext();) {
        const auto match = it.next();
        cueStarts << match.captured(1).toInt() * 60 + match.captured(2).toInt() +
                         match.captured(3).toInt() / 75.0;
    }
    ASSERT_EQ(cueStarts.size(), 3);
    // Near where each track's audio begins, from the decoded lengths before it: a seam between
    // whole frames may keep an encoder's padding and delay, and b plays from 0.5 s on.
    const qint64 cut = 22050;
    const auto decodedA = Decoded(a), decodedB = Decoded(b);
    const qint64 near[] = {0, qint64(decodedA.size() / 2),
                           qint64((decodedA.size() + decodedB.size()) / 2) - cut};
    const QString tracks[] = {a, b, c};
    const qint64 skip[] = {0, cut, 0};
    for (int i = 0; i < 3; ++i) {
        SCOPED_TRACE(i);
        // A stretch well inside the track, clear of any seam's overlap.
        constexpr qint64 From = 4410, Length = 2048;
        const auto own = Decoded(tracks[i]);
        const std::vector<std::int16_t> part(own.begin() + 2 * (skip[i] + From),
                                             own.begin() + 2 * (skip[i] + From + Length));
        const qint64 begins = Find(joined, part, near[i] + From, 3000) - From;
        const auto* chapter = dynamic_cast<TagLib::ID3v2::ChapterFrame*>(chapters[i]);
        ASSERT_TRUE(chapter);
        EXPECT_NEAR(chapter->startTime(), begins * 1000.0 / 44100, 1.0);
        EXPECT_NEAR(cueStarts[i], begins / 44100.0, 0.5 / 75 + 0.001);
    }
}

// Deterministic: stderr is a pipe of one page that the test does not drain, so the progress lines
// fill it and hold the join inside a report. Ctrl-C then arrives while the join runs for sure.
class TessellonJoinInterrupt : public TessellonJoinTest, public testing::WithParamInterface<int> {};

TEST_P(TessellonJoinInterrupt, StopsTheJoinAndLeavesNoOutput) {
    QStringList arguments{"-o", Path("out.mp3")};
    for (int i = 0; i < 300; ++i)
        arguments.append(Track(QString("t%1.mp3").arg(i, 3, 10, QChar('0')), 2));
    int pipeEnds[2];
    ASSERT_EQ(pipe2(pipeEnds, O_CLOEXEC), 0);
    const int pageSize = static_cast<int>(sysconf(_SC_PAGESIZE));
    ASSERT_EQ(fcntl(pipeEnds[1], F_SETPIPE_SZ, pageSize), pageSize);

    QProcess process;
    process.setStandardErrorFile(QProcess::nullDevice());
    process.setChildProcessModifier([end = pipeEnds[1]] { dup2(end, STDERR_FILENO); });
    process.start(TESSELLON_JOIN_EXE, arguments);
    ::close(pipeEnds[1]);
    ASSERT_TRUE(process.waitForStarted());

    int pending = 0;
    for (int wait = 0; wait < 3000 && pending < pageSize - 64; ++wait) {
        QThread::msleep(10);
        ioctl(pipeEnds[0], FIONREAD, &pending);
    }
    ASSERT_GE(pending, pageSize - 64) << "the join never filled the pipe";
    ::kill(static_cast<pid_t>(process.processId()), GetParam());

    QByteArray err;
    char chunk[4096];
    for (ssize_t n; (n = ::read(pipeEnds[0], chunk, sizeof chunk)) > 0;)
        err.append(chunk, n);
    ::close(pipeEnds[0]);
    ASSERT_TRUE(process.waitForFinished(60'000));
    EXPECT_EQ(process.exitStatus(), QProcess::NormalExit);
    // The shell's convention: 130 for Ctrl-C, 143 for SIGTERM, 129 for SIGHUP.
    EXPECT_EQ(process.exitCode(), 128 + GetParam());
    EXPECT_TRUE(err.endsWith("stopped; " + Path("out.mp3").toUtf8() + " was not written\n"));
    EXPECT_FALSE(err.contains("100% done"));
    EXPECT_FALSE(QFile::exists(Path("out.mp3")));
    // Nothing of the join's own is left beside the inputs.
    const QStringList after = QDir(dir_.path()).entryList(QDir::Files | QDir::Hidden);
    EXPECT_EQ(after.size(), 300) << after.join(' ').toStdString();
}

INSTANTIATE_TEST_SUITE_P(Signals, TessellonJoinInterrupt, testing::Values(SIGINT, SIGTERM, SIGHUP),
                         [](const testing::TestParamInfo<int>& signal) {
                             return std::string("SIG") + sigabbrev_np(signal.param);
                         });

} // namespace
} // namespace Corvane::Tessellon::Presentation
