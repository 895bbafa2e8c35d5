// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/framework/OutputFile.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>
#include <stdexcept>
#include <sys/stat.h>
#include <unistd.h>

namespace Corvane::Tessellon::Presentation {
namespace {

class OutputFileTest : public testing::Test {
protected:
    QString Path(const QString& name) const { return dir_.filePath(name); }

    static void Write(const QString& path, const QByteArray& bytes) {
        QFile file(path);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
        file.write(bytes);
    }

    static QByteArray Read(const QString& path) {
        QFile file(path);
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("(missing)");
    }

    QStringList Entries(const QString& folder = {}) const {
        return QDir(folder.isEmpty() ? dir_.path() : folder)
            .entryList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot);
    }

    static struct stat Status(const QString& path) {
        struct stat status {};
        EXPECT_EQ(::stat(QFile::encodeName(path).constData(), &status), 0);
        return status;
    }

    QTemporaryDir dir_;
};

// Until Commit the file has no name: an interrupted write leaves nothing behind, and a failure
// can name only the path the user gave.
TEST_F(OutputFileTest, TheFileIsNamedOnlyByCommit) {
    const QString path = Path("out.mp3");
    {
        OutputFile file(path, false);
        file.Open();
        file.Device().write("given up");
        EXPECT_EQ(file.Device().fileName(), path);
        EXPECT_EQ(Entries(), QStringList());
    }
    EXPECT_EQ(Entries(), QStringList());
    OutputFile file(path, false);
    file.Open();
    file.Device().write("joined");
    file.Commit();
    EXPECT_EQ(Read(path), "joined");
    EXPECT_EQ(Entries(), QStringList{"out.mp3"});
}

// Two joins to one new name, or a file that another program writes meanwhile: without a replace
// allowed, the file already there is kept as it is and the failure names the path.
TEST_F(OutputFileTest, WithoutReplaceAFileThatAppearedMeanwhileIsKept) {
    const QString path = Path("out.mp3");
    OutputFile first(path, false), second(path, false);
    first.Open();
    second.Open();
    first.Device().write("first");
    second.Device().write("second");
    first.Commit();
    try {
        second.Commit();
        ADD_FAILURE() << "replaced a file it was not allowed to";
    } catch (const std::runtime_error& error) {
        EXPECT_EQ(QString::fromUtf8(error.what()),
                  path + ": a file of this name appeared while the join ran; it was left as it "
                         "was, and nothing was written");
    }
    EXPECT_EQ(Read(path), "first");
    EXPECT_EQ(Entries(), QStringList{"out.mp3"});

    OutputFile replacing(path, true);
    replacing.Open();
    replacing.Device().write("third");
    replacing.Commit();
    EXPECT_EQ(Read(path), "third");
    EXPECT_EQ(Entries(), QStringList{"out.mp3"});
}

// The folder is the one the path named when the file was opened: a folder swapped for a link
// to another one meanwhile does not carry the output there.
TEST_F(OutputFileTest, TheFolderIsTheOneOpenedAtTheStart) {
    ASSERT_TRUE(QDir(dir_.path()).mkdir("music"));
    ASSERT_TRUE(QDir(dir_.path()).mkdir("elsewhere"));
    OutputFile file(Path("music/out.mp3"), false);
    file.Open();
    file.Device().write("joined");
    ASSERT_TRUE(QDir(dir_.path()).rename("music", "moved"));
    ASSERT_TRUE(QFile::link(Path("elsewhere"), Path("music")));
    file.Commit();
    EXPECT_EQ(Read(Path("moved/out.mp3")), "joined");
    EXPECT_EQ(Entries(Path("elsewhere")), QStringList());
}

// The old file's permissions carry over, but never a set-uid, set-gid or sticky bit, also not
// from the target of a link; root keeps another user's file theirs.
TEST_F(OutputFileTest, TheNewFileTakesTheOldOnesPermissionsAndOwnerButNoSpecialBits) {
    Write(Path("target.mp3"), "old");
    ASSERT_EQ(::chmod(QFile::encodeName(Path("target.mp3")).constData(), 07754), 0);
    ASSERT_TRUE(QFile::link(Path("target.mp3"), Path("link.mp3")));
    Write(Path("plain.mp3"), "old");
    ASSERT_EQ(::chmod(QFile::encodeName(Path("plain.mp3")).constData(), 06640), 0);
    const bool root = ::geteuid() == 0;
    if (root) {
        ASSERT_EQ(::chown(QFile::encodeName(Path("plain.mp3")).constData(), 1234, 5678), 0);
    }
    for (const auto& [name, mode] : {std::pair{"link.mp3", 0754}, std::pair{"plain.mp3", 0640}}) {
        SCOPED_TRACE(name);
        OutputFile file(Path(name), true);
        file.Open();
        file.Device().write("new");
        file.Commit();
        const struct stat status = Status(Path(name));
        EXPECT_EQ(status.st_mode & 07777, static_cast<mode_t>(mode));
        if (root && std::string(name) == "plain.mp3") {
            EXPECT_EQ(status.st_uid, 1234u);
            EXPECT_EQ(status.st_gid, 5678u);
        }
    }
}

TEST_F(OutputFileTest, AFolderInTheWayIsNamedWithTheTrueReason) {
    ASSERT_TRUE(QDir(dir_.path()).mkpath("out.mp3/inside"));
    EXPECT_EQ(OutputFile::WhyNotReplaceable(Path("out.mp3")), "it is a folder");
    EXPECT_EQ(OutputFile::WhyNotReplaceable(Path("new.mp3")), "");
    OutputFile file(Path("out.mp3"), true);
    file.Open();
    try {
        file.Commit();
        ADD_FAILURE() << "replaced a folder";
    } catch (const std::runtime_error& error) {
        EXPECT_EQ(QString::fromUtf8(error.what()),
                  Path("out.mp3") + ": cannot replace it: it is a folder");
    }
    EXPECT_EQ(Entries(), QStringList{"out.mp3"});
}

} // namespace
} // namespace Corvane::Tessellon::Presentation
