// SPDX-License-Identifier: GPL-3.0-or-later
#include "model/TrackItem.h"
#include "platform/mp3/FileWindow.h"

#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <gtest/gtest.h>
#include <unistd.h>

namespace Corvane::Tessellon::Presentation {
namespace {

// Another program may cut a file short while it is read: that is a failure naming the file, never
// a bus error.
TEST(FileWindowTest, AFileCutShortWhileItIsReadFailsNamingIt) {
    QTemporaryDir dir;
    const QString path = dir.filePath("track.mp3");
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(QByteArray(12 << 20, 'x'));
    file.close();
    FileWindow window(path);
    ASSERT_EQ(window.View(0, 16).size(), 16u);
    ASSERT_EQ(::truncate(QFile::encodeName(path).constData(), 1 << 20), 0);
    try {
        window.View(8 << 20, 16);
        ADD_FAILURE() << "read past the file's new end";
    } catch (const std::runtime_error& e) {
        EXPECT_EQ(e.what(), (path + ": the file changed while it was being read").toStdString());
    }
}

// Gigabytes without a frame are refused in the time it takes to read them once, and TagLib never
// sees them; the file stays as it was.
TEST(FileWindowTest, FourGigabytesOfZerosAreRefused) {
    QTemporaryDir dir;
    const QString path = dir.filePath("zeros.mp3");
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    ASSERT_TRUE(file.resize(std::int64_t{4} << 30)); // sparse: costs no disk
    file.close();
    const QDateTime modified = QFileInfo(path).lastModified();
    try {
        TrackItem item(path);
        ADD_FAILURE() << "loaded a file of zeros";
    } catch (const std::runtime_error& e) {
        EXPECT_TRUE(QString::fromUtf8(e.what()).contains("no MPEG audio frame found")) << e.what();
    }
    EXPECT_EQ(QFileInfo(path).size(), std::int64_t{4} << 30);
    EXPECT_EQ(QFileInfo(path).lastModified(), modified);
}

} // namespace
} // namespace Corvane::Tessellon::Presentation
