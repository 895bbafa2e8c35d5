// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/framework/InputPath.h"
#include "platform/framework/Playlist.h"
#include "tests/support/QtPrinters.h"
#include "tests/support/TestApplication.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QUrl>
#include <gtest/gtest.h>

namespace Corvane::Tessellon::Presentation {
namespace {

// Checks how playlist text turns into a list of files and a list of refusals, and that text from
// the writer survives the way back. Every test gets a fresh temporary folder with the same small
// tree of files, writes its playlist into it and passes the path to Playlist::Read or
// InputPath::Expand. A bad entry lands in Refused while the rest is still read, but a playlist
// that is unreadable as a whole throws a Failure. The table cases compare paths relative to the
// temporary folder, because its absolute path differs in each run.
struct ReadCase {
    const char* name;
    const char* playlist; // its file name, in the folder "lists"
    QByteArray text;      // "@" stands for the test folder's absolute path
    QStringList files;    // relative to the test folder
    QStringList refused;  // "path: reason", the path relative to the test folder
};

// GoogleTest finds this by argument lookup and uses it to show the parameter of a failing case;
// without it the struct would be printed as raw bytes.
void PrintTo(const ReadCase& c, std::ostream* out) {
    *out << c.name;
}

class PlaylistReadTest : public testing::TestWithParam<ReadCase> {
protected:
    void SetUp() override {
        Testing::TestApplication();
        // The files hold just "x", so an entry is accepted by its name and kind, not by its
        // content. notes.txt and other.m3u exist as well, so their refusals cannot come from a
        // missing file.
        for (const char* name : {"a.mp3", "lists/b.mp3", "lists/sub/c.mp3", "d ü #1.mp3",
                                 "notes.txt", "lists/other.m3u"})
            Write(name, "x");
        // A folder with an MP3 name: the suffix alone must not let an entry through.
        QDir().mkpath(dir.filePath("folder.mp3"));
    }
    void Write(const QString& name, const QByteArray& bytes) {
        // QFile creates no folders, so "lists/sub" has to exist before c.mp3 can be opened.
        QDir().mkpath(QFileInfo(dir.filePath(name)).absolutePath());
        QFile file(dir.filePath(name));
        // A failed ASSERT leaves only this helper, not the test that called it, and it compiles
        // only because the helper returns void.
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(bytes);
    }
    QString Relative(const QString& path) const {
        return QDir::isAbsolutePath(path) ? QDir(dir.path()).relativeFilePath(path) : path;
    }
    QTemporaryDir dir;
};

TEST_P(PlaylistReadTest, ReadsItsEntriesInOrderAndRefusesTheRest) {
    const ReadCase& c = GetParam();
    QByteArray text = c.text;
    // Done on bytes and not on a QString, so that a Latin-1 byte like \xFC reaches the file
    // unchanged.
    text.replace('@', QFile::encodeName(dir.path()));
    const QString path = dir.filePath(QStringLiteral("lists/") + c.playlist);
    Write(QStringLiteral("lists/") + c.playlist, text);
    const Playlist::Contents contents = Playlist::Read(path);
    QStringList files;
    for (const QString& file : contents.Files)
        files << Relative(file);
    QStringList refused;
    for (const Failure& failure : contents.Refused)
        refused << Relative(failure.Path()) + ": " + failure.Reason();
    // Each list keeps the order of the playlist, but how accepted and refused entries interleave
    // is not compared.
    EXPECT_EQ(files, c.files);
    EXPECT_EQ(refused, c.refused);
}

// Relative entries start from the playlist's own folder: "../a.mp3" in lists/l.m3u is a.mp3. A "#"
// makes a comment only as the first character after any blanks, so "d ü #1.mp3" is a file name. In
// a file URI the escapes are decoded, "%20%231" giving " #1", and the host may be empty or
// localhost. The byte \xFC is no valid UTF-8, yet in an .m3u it is read as Latin-1 "ü". The last
// line counts even without a line break.
INSTANTIATE_TEST_SUITE_P(
    Cases, PlaylistReadTest,
    testing::Values(
        ReadCase{"Relative",
                 "l.m3u",
                 "b.mp3\nsub/c.mp3\n../a.mp3\n",
                 {"lists/b.mp3", "lists/sub/c.mp3", "a.mp3"},
                 {}},
        ReadCase{"Absolute", "l.m3u8", "@/a.mp3\n@/lists/b.mp3\n", {"a.mp3", "lists/b.mp3"}, {}},
        ReadCase{"CommentsAndBlankLines",
                 "l.m3u",
                 "#EXTM3U\n#EXTINF:3,Title\nb.mp3\n\n   \n  # indented\n../a.mp3",
                 {"lists/b.mp3", "a.mp3"},
                 {}},
        ReadCase{"CrLfAndByteOrderMark",
                 "l.m3u8",
                 "\xEF\xBB\xBF#EXTM3U\r\nb.mp3\r\n../a.mp3\r\n",
                 {"lists/b.mp3", "a.mp3"},
                 {}},
        ReadCase{"FileUris",
                 "l.m3u8",
                 "file://@/d%20%C3%BC%20%231.mp3\nfile://localhost@/a.mp3\nhttp://host/x.mp3\n",
                 {"d ü #1.mp3", "a.mp3"},
                 {"http://host/x.mp3: not a local file"}},
        ReadCase{"Latin1M3u", "l.m3u", "../d \xFC #1.mp3\n", {"d ü #1.mp3"}, {}},
        ReadCase{"BadEntries",
                 "l.m3u",
                 "gone.mp3\n../folder.mp3\n../notes.txt\nl.m3u\nother.m3u\nb.mp3\n",
                 {"lists/b.mp3"},
                 {"lists/gone.mp3: the file does not exist",
                  "folder.mp3: a folder; a playlist names files",
                  "notes.txt: not an MP3 file (.mp3)", "lists/l.m3u: the playlist names itself",
                  "lists/other.m3u: a playlist; playlists inside a playlist are not followed"}},
        ReadCase{"Empty", "l.m3u8", "", {}, {}}));

// The playlist itself, when it is no text playlist, is refused as a whole, by its name.
TEST_F(PlaylistReadTest, APlaylistThatIsNotTextFailsNamingIt) {
    struct Case {
        const char* name;
        QByteArray bytes;
        const char* reason;
    };
    const Case cases[] = {
        {"binary.m3u", QByteArray("ID3\x04\0\0\0\0\0\0\xFF\xFB", 12), "binary data"},
        {"latin.m3u8", "../d \xFC #1.mp3\n", "UTF-8"},
    };
    for (const Case& c : cases) {
        Write(c.name, c.bytes);
        const QString path = dir.filePath(c.name);
        try {
            Playlist::Read(path);
            ADD_FAILURE() << c.name;
        } catch (const Failure& failure) {
            EXPECT_EQ(failure.Path(), path);
            // Only a part of the reason is compared, so its wording can change as long as the key
            // words stay.
            EXPECT_TRUE(failure.Reason().contains(c.reason)) << failure.what();
        }
    }
    // One byte over the limit, and plain ASCII, so neither the binary nor the encoding check has a
    // reason to refuse it.
    Write("large.m3u", QByteArray(Playlist::MaxBytes + 1, 'a'));
    EXPECT_THROW(Playlist::Read(dir.filePath("large.m3u")), Failure);
}

// What the writer writes, the reader reads back, line breaks in names included.
TEST_F(PlaylistReadTest, WrittenPlaylistsReadBack) {
    // The second name holds a comment line and "evil.mp3" on a line of its own. Written raw, it
    // would read back as separate entries. "50%.mp3" shows that a bare percent sign is not taken
    // for an escape.
    const QStringList names = {"a.mp3",    "one\n#EXTINF:1,evil\nevil.mp3",
                               "cr\r.mp3", "d ü #1.mp3",
                               "50%.mp3",  "lists/sub/c.mp3"};
    QStringList paths;
    for (const QString& name : names) {
        Write(name, "x");
        paths << dir.filePath(name);
    }
    // With this file present, an entry split out of the second name would be accepted and show up
    // in Files.
    Write("evil.mp3", "x");
    const QString text = Playlist::Text(paths);
    EXPECT_EQ(text.count('\n'), names.size()) << "a line per entry";
    Write("back.m3u", text.toUtf8());
    const Playlist::Contents contents = Playlist::Read(dir.filePath("back.m3u"));
    EXPECT_EQ(contents.Files, paths);
    EXPECT_TRUE(contents.Refused.isEmpty());
    // A path with a line break is written as a fully encoded file URI, in which the break becomes
    // %0A and the entry stays on one line.
    EXPECT_EQ(Playlist::Line(paths[1]),
              QUrl::fromLocalFile(paths[1]).toString(QUrl::FullyEncoded) + '\n');
}

// A given playlist is read; one found in a folder is not, and neither are non-MP3 files.
TEST_F(PlaylistReadTest, GivenPathsExpandToTheirFiles) {
    Write("lists/l.m3u", "b.mp3\n");
    const InputPath playlist = InputPath::Expand(dir.filePath("lists/l.m3u"), false);
    EXPECT_EQ(playlist.Is, InputPath::Kind::Playlist);
    EXPECT_EQ(playlist.Files, QStringList{dir.filePath("lists/b.mp3")});
    const InputPath folder = InputPath::Expand(dir.filePath("lists"), true);
    EXPECT_EQ(folder.Is, InputPath::Kind::Folder);
    // The folder also holds l.m3u and other.m3u. Neither is listed, and b.mp3, which l.m3u names,
    // appears once.
    EXPECT_EQ(folder.Files,
              QStringList({dir.filePath("lists/b.mp3"), dir.filePath("lists/sub/c.mp3")}));
    // A playlist name that does not exist is passed on as a plain file instead of throwing here.
    const InputPath file = InputPath::Expand(dir.filePath("gone.m3u"), false);
    EXPECT_EQ(file.Is, InputPath::Kind::File);
    EXPECT_EQ(file.Files, QStringList{dir.filePath("gone.m3u")});
}

} // namespace
} // namespace Corvane::Tessellon::Presentation
