// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/framework/TemporaryFile.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <fcntl.h>
#include <gtest/gtest.h>
#include <stdexcept>
#include <sys/resource.h>
#include <sys/stat.h>
#include <vector>

namespace Corvane::Tessellon::Presentation {
namespace {

// Unnamed in the temporary folder, so that nothing is left there however the process ends.
TEST(TemporaryFile, CreatesAnEmptyFileWithoutANameInTheTemporaryFolder) {
    const QTemporaryDir folder;
    const QByteArray saved = qgetenv("TMPDIR");
    qputenv("TMPDIR", QFile::encodeName(folder.path()));
    auto file = TemporaryFile::Create(QStringLiteral("mp3"));
    // Put back straight after Create, before the checks, so that an ASSERT that ends the test
    // early cannot leave later tests with a deleted folder.
    qputenv("TMPDIR", saved);
    const QFileInfo info(file->FileName());
    EXPECT_TRUE(info.exists());
    EXPECT_EQ(info.size(), 0);
    struct stat fileStatus {
    }, folderStatus{};
    ASSERT_EQ(::fstat(file->Handle(), &fileStatus), 0);
    ASSERT_EQ(::stat(QFile::encodeName(folder.path()).constData(), &folderStatus), 0);
    // The file has no entry to look up in the folder, so the equal device number is what ties it
    // to the file system of TMPDIR.
    EXPECT_EQ(fileStatus.st_dev, folderStatus.st_dev);
    EXPECT_EQ(fileStatus.st_mode & 0777, 0600u);
    // Hidden entries are listed too, so a leftover with a leading dot would be noticed.
    EXPECT_EQ(QDir(folder.path()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden),
              QStringList());
}

TEST(TemporaryFile, EachFileIsNewAndWritableByName) {
    auto first = TemporaryFile::Create(QStringLiteral("mp3"));
    auto second = TemporaryFile::Create(QStringLiteral("mp3"));
    EXPECT_NE(first->FileName(), second->FileName());

    // FileName must work for a second, independent open, although no folder lists the file.
    QFile writer(first->FileName());
    ASSERT_TRUE(writer.open(QIODevice::WriteOnly | QIODevice::Truncate));
    EXPECT_EQ(writer.write("abc"), 3);
}

TEST(TemporaryFile, DestructionRemovesTheFileEvenAfterItWasWritten) {
    auto file = TemporaryFile::Create(QStringLiteral("wav"));
    const QString name = file->FileName();
    {
        // The block closes this second handle before the file object is destroyed, so only the
        // object's own handle is left to check.
        QFile writer(name);
        ASSERT_TRUE(writer.open(QIODevice::WriteOnly));
        writer.write("data");
    }
    const int handle = file->Handle();
    file.reset();
    // The handle number is kept from before the reset. If it is negative, the name must be gone;
    // otherwise the descriptor itself must be closed, which makes F_GETFD fail.
    EXPECT_TRUE(handle < 0 ? !QFileInfo::exists(name) : ::fcntl(handle, F_GETFD) < 0);
}

// A join of many converted tracks holds a copy each: more than the soft limit of open files
// that a desktop starts programs with.
TEST(TemporaryFile, ManyCopiesRaiseTheLimitOfOpenFiles) {
    struct rlimit saved {};
    ASSERT_EQ(::getrlimit(RLIMIT_NOFILE, &saved), 0);
    struct rlimit low = saved;
    low.rlim_cur = 64;
    // The test needs room for 100 copies above the soft limit of 64: with a hard limit of 164 or
    // less it is skipped, since a process without privileges cannot go beyond that.
    if (saved.rlim_max <= low.rlim_cur + 100)
        GTEST_SKIP() << "the hard limit leaves no room";
    ASSERT_EQ(::setrlimit(RLIMIT_NOFILE, &low), 0);
    std::vector<std::unique_ptr<TemporaryFile>> copies;
    // With 64 descriptors allowed, 100 open files fit only if Create raises the soft limit on the
    // way; otherwise it would run out before the loop ends.
    for (int i = 0; i < 100; ++i)
        copies.push_back(TemporaryFile::Create(QStringLiteral("mp3")));
    copies.clear();
    ::setrlimit(RLIMIT_NOFILE, &saved);
}

TEST(TemporaryFile, FailureNamesTheFolder) {
    const QByteArray saved = qgetenv("TMPDIR");
    qputenv("TMPDIR", "/nonexistent/tessellon-temp");
    try {
        TemporaryFile::Create(QStringLiteral("mp3"));
        // ADD_FAILURE does not return, so TMPDIR is restored below whether or not the exception
        // came.
        ADD_FAILURE() << "no exception";
    } catch (const std::runtime_error& error) {
        EXPECT_NE(std::string(error.what()).find("/nonexistent/tessellon-temp"), std::string::npos)
            << error.what();
    }
    qputenv("TMPDIR", saved);
}

} // namespace
} // namespace Corvane::Tessellon::Presentation
