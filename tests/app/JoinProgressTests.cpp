// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/join/JoinProgress.h"

#include <QBuffer>
#include <gtest/gtest.h>

namespace Corvane::Tessellon::Presentation {
namespace {

class JoinProgressTest : public testing::Test {
protected:
    void SetUp() override { buffer_.open(QIODevice::WriteOnly); }
    QString Written() const { return QString::fromUtf8(buffer_.data()); }

    QBuffer buffer_;
};

TEST_F(JoinProgressTest, LinesNameEachTrackThenTheEnd) {
    JoinProgress progress({"a.mp3", "b.mp3", "c.mp3"}, JoinProgress::Style::Lines, buffer_);
    for (int percent : {0, 33, 66, 100})
        progress.Report(percent);
    progress.Close();
    EXPECT_EQ(Written(), "  0% 1/3 a.mp3\n 33% 2/3 b.mp3\n 66% 3/3 c.mp3\n100% done\n");
}

TEST_F(JoinProgressTest, TrackIsCountedNotTakenFromThePercentage) {
    QStringList names;
    for (int i = 0; i < 201; ++i)
        names.append(QString("t%1.mp3").arg(i));
    JoinProgress progress(names, JoinProgress::Style::Lines, buffer_);
    for (int i = 0; i < 3; ++i)
        progress.Report(0); // 0 * 100 / 201 and 1 * 100 / 201 and 2 * 100 / 201 all round to 0
    EXPECT_EQ(Written(), "  0% 1/201 t0.mp3\n  0% 2/201 t1.mp3\n  0% 3/201 t2.mp3\n");
}

TEST_F(JoinProgressTest, BarIsRedrawnInPlaceAndEndsItsLine) {
    JoinProgress progress({"a.mp3", "b.mp3"}, JoinProgress::Style::Bar, buffer_);
    progress.Report(0);
    progress.Report(50);
    EXPECT_FALSE(Written().contains('\n'));
    EXPECT_TRUE(Written().endsWith("\r[###############---------------]  50% 2/2 b.mp3\x1b[K"));
    progress.Report(100);
    EXPECT_TRUE(Written().endsWith("\r[##############################] 100% done\x1b[K\n"));
    progress.Close();
    EXPECT_EQ(Written().count('\n'), 1) << "nothing left open to close";
}

TEST_F(JoinProgressTest, CloseEndsABarLeftMidLine) {
    JoinProgress progress({"a.mp3", "b.mp3"}, JoinProgress::Style::Bar, buffer_);
    progress.Report(0);
    progress.Close();
    progress.Close();
    EXPECT_TRUE(Written().endsWith("1/2 a.mp3\x1b[K\n"));
    EXPECT_EQ(Written().count('\n'), 1);
}

TEST_F(JoinProgressTest, AConversionIsToldInPlaceOfTheTracksLine) {
    // A name that holds a placeholder is shown as it is.
    JoinProgress progress({"a.mp3", "b %3.mp3"}, JoinProgress::Style::Bar, buffer_);
    progress.Report(0);
    progress.Report(50);
    progress.Converting(1, 1);
    EXPECT_TRUE(Written().endsWith(
        "\r[###############---------------]  50% converting b %3.mp3 (1 of 1)\x1b[K"));
    progress.Report(100);
    EXPECT_TRUE(Written().endsWith("100% done\x1b[K\n"));
}

} // namespace
} // namespace Corvane::Tessellon::Presentation
