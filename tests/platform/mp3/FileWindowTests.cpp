// SPDX-License-Identifier: GPL-3.0-or-later
#include "model/TrackItem.h"
#include "platform/mp3/FileWindow.h"

#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <algorithm>
#include <gtest/gtest.h>
#include <span>
#include <unistd.h>
#include <vector>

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

// Views that step on, back and across windows give the file's bytes, whether a window keeps part
// of the one before or starts anew, in a file larger than a window and in one read whole; the
// bytes each window gives up are handed over first, at their offsets.
TEST(FileWindowTest, ViewsGiveTheFilesBytesAndEachWindowIsHandedOverAsItLeaves) {
    QTemporaryDir dir;
    for (const int size : {1 << 20, 100 << 10}) {
        SCOPED_TRACE(size);
        QByteArray bytes(size, Qt::Uninitialized);
        for (int i = 0; i < size; ++i)
            bytes[i] = static_cast<char>((static_cast<unsigned>(i) * 7919u) >> 5);
        const QString path = dir.filePath("bytes.bin");
        QFile file(path);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
        file.write(bytes);
        file.close();
        FileWindow window(path);
        int handedOver = 0;
        window.SetLeaving([&](std::int64_t offset, std::vector<std::uint8_t>& left) {
            ++handedOver;
            ASSERT_LE(offset + static_cast<std::int64_t>(left.size()), size);
            EXPECT_EQ(QByteArray(reinterpret_cast<const char*>(left.data()),
                                 static_cast<qsizetype>(left.size())),
                      bytes.mid(offset, static_cast<qsizetype>(left.size())));
        });
        struct Step {
            std::int64_t offset;
            std::int64_t length;
        };
        const Step steps[] = {
            {0, 4},         {200 << 10, 128 << 10}, {250 << 10, 100},      {900 << 10, 128 << 10},
            {10, 64 << 10}, {size - 3, 3},          {480 << 10, 40 << 10}, {500 << 10, 16}};
        for (const Step& step : steps) {
            const std::int64_t offset = std::min<std::int64_t>(step.offset, size - 1);
            const std::span<const std::uint8_t> view = window.View(offset, step.length);
            const auto expected = bytes.mid(offset, static_cast<qsizetype>(step.length));
            ASSERT_EQ(static_cast<qsizetype>(view.size()), expected.size()) << offset;
            EXPECT_EQ(QByteArray(reinterpret_cast<const char*>(view.data()), expected.size()),
                      expected)
                << offset;
        }
        EXPECT_EQ(handedOver > 0, size > (256 << 10) + (16 << 10));
    }
}

} // namespace
} // namespace Corvane::Tessellon::Presentation
