// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/join/JoinProgress.h"

#include <QBuffer>
#include <QFile>
#include <QRegularExpression>
#include <csignal>
#include <cstdlib>
#include <fcntl.h>
#include <gtest/gtest.h>
#include <optional>
#include <poll.h>
#include <sys/ioctl.h>
#include <termios.h>
#include <unistd.h>

namespace Corvane::Tessellon::Presentation {
namespace {

// Sets an environment variable, or removes it, for the scope's time.
class ScopedVariable {
public:
    // The old value must be taken before Set overwrites it. qgetenv gives an empty array for both
    // an unset and an empty variable, so the separate check is what lets the destructor remove a
    // variable that was not there instead of leaving it empty.
    ScopedVariable(const char* name, std::optional<QByteArray> value)
        : name_(name),
          old_(qEnvironmentVariableIsSet(name) ? std::optional<QByteArray>(qgetenv(name))
                                               : std::nullopt) {
        Set(value);
    }
    ~ScopedVariable() { Set(old_); }
    // A copy would restore the same variable a second time, at the end of some other scope.
    ScopedVariable(const ScopedVariable&) = delete;
    ScopedVariable& operator=(const ScopedVariable&) = delete;

private:
    void Set(const std::optional<QByteArray>& value) {
        if (value)
            qputenv(name_, *value);
        else
            qunsetenv(name_);
    }

    // Only the pointer is kept, so the name must outlive the object; the callers here pass string
    // literals.
    const char* name_;
    std::optional<QByteArray> old_;
};

// The variables are set as the fixture is constructed, before a test body makes its JoinProgress.
// That object is a local of the body, so it is gone before buffer_ and before the environment is
// put back.
class JoinProgressTest : public testing::Test {
protected:
    void SetUp() override { buffer_.open(QIODevice::WriteOnly); }
    QString Written() const { return QString::fromUtf8(buffer_.data()); }

    // The bar is asked for whatever the terminal running the tests is.
    ScopedVariable term_{"TERM", QByteArray("xterm-256color")};
    // Must be unset: with NO_COLOR set, a progress asked for a bar writes plain lines, and the bar
    // tests would fail.
    ScopedVariable noColor_{"NO_COLOR", std::nullopt};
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
    // With more than 100 tracks, neighbours share a whole percentage, so the number of Report
    // calls has to give the track number.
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
    // The bar has 30 cells, so 50% fills 15. The carriage return goes back to the line's start,
    // and the escape after the text erases what a longer earlier line left behind.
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
    // The second call finds the line already ended and must add no further newline.
    progress.Close();
    EXPECT_TRUE(Written().endsWith("1/2 a.mp3\x1b[K\n"));
    EXPECT_EQ(Written().count('\n'), 1);
}

TEST_F(JoinProgressTest, AConversionIsToldInPlaceOfTheTracksLine) {
    // A name that holds a placeholder is shown as it is.
    JoinProgress progress({"a.mp3", "b %3.mp3"}, JoinProgress::Style::Bar, buffer_);
    progress.Report(0);
    progress.Report(50);
    // No name is passed: the line keeps the track and the 50% of the last Report.
    progress.Converting(1, 1);
    EXPECT_TRUE(Written().endsWith(
        "\r[###############---------------]  50% converting b %3.mp3 (1 of 1)\x1b[K"));
    progress.Report(100);
    EXPECT_TRUE(Written().endsWith("100% done\x1b[K\n"));
}

TEST_F(JoinProgressTest, PlainOutputAskedGetsLinesWithoutEscapes) {
    for (const auto& [name, value] : {std::pair{"TERM", "dumb"}, std::pair{"NO_COLOR", "1"}}) {
        // Lives for one round only, so TERM is back to the fixture's value before NO_COLOR is
        // tried by itself.
        ScopedVariable asked(name, QByteArray(value));
        QBuffer out;
        out.open(QIODevice::WriteOnly);
        JoinProgress progress({"a.mp3"}, JoinProgress::Style::Bar, out);
        progress.Report(0);
        progress.Report(100);
        progress.Close();
        EXPECT_EQ(QString::fromUtf8(out.data()), "  0% 1/1 a.mp3\n100% done\n") << name;
    }
}

// A pseudo-terminal of a given size, whose output is read back as the terminal would get it.
class Terminal {
public:
    Terminal() {
        master_ = ::posix_openpt(O_RDWR | O_NOCTTY);
        // The slave side can be opened only after both grantpt and unlockpt. On a failure slave_
        // stays closed, which IsOpen reports to the test.
        if (master_ < 0 || ::grantpt(master_) != 0 || ::unlockpt(master_) != 0)
            return;
        const int slave = ::open(::ptsname(master_), O_RDWR | O_NOCTTY);
        termios raw{};
        ::tcgetattr(slave, &raw);
        ::cfmakeraw(&raw); // no \n to \r\n: what is read is what was written
        ::tcsetattr(slave, TCSANOW, &raw);
        // Unbuffered, so that each write reaches the terminal without a flush; slave_ takes over
        // the descriptor and closes it.
        slave_.open(slave, QIODevice::WriteOnly | QIODevice::Unbuffered,
                    QFileDevice::AutoCloseHandle);
    }
    ~Terminal() { ::close(master_); }

    bool IsOpen() const { return slave_.isOpen(); }
    QIODevice& Device() { return slave_; }
    void Resize(unsigned short columns) {
        const winsize size{.ws_row = 24, .ws_col = columns, .ws_xpixel = 0, .ws_ypixel = 0};
        ::ioctl(master_, TIOCSWINSZ, &size);
    }
    // What arrived within a second of waiting, or since the last read.
    QString Read() {
        QByteArray got;
        pollfd readable{master_, POLLIN, 0};
        // Waits up to 1 s for the first bytes, then stops after 50 ms of quiet, so output that
        // arrives in several pieces is gathered into one result.
        for (int wait = 1000; ::poll(&readable, 1, wait) > 0; wait = 50) {
            char buffer[4096];
            const ssize_t n = ::read(master_, buffer, sizeof buffer);
            if (n <= 0)
                break;
            got.append(buffer, n);
        }
        return QString::fromUtf8(got);
    }

private:
    int master_ = -1;
    QFile slave_;
};

// The line as the terminal shows it last: after the last carriage return, without the clearing.
QString LastLine(const QString& written) {
    return written.section(u'\r', -1).remove("\x1b[K");
}

TEST_F(JoinProgressTest, BarFitsTheTerminalAndFollowsItsResize) {
    Terminal terminal;
    ASSERT_TRUE(terminal.IsOpen());
    // Set before the progress exists, so that its first draw already finds 50 columns.
    terminal.Resize(50);
    const QString name = "a track whose name is longer than fifty columns.mp3";
    JoinProgress progress({name, "b.mp3"}, JoinProgress::Style::Bar, terminal.Device());
    progress.Report(0);
    const QString narrow = LastLine(terminal.Read());
    // One column less than the terminal's 50: the last one stays free.
    EXPECT_LE(narrow.size(), 49) << narrow.toStdString();
    EXPECT_TRUE(narrow.startsWith("[-") && narrow.endsWith(QChar(0x2026))) << narrow.toStdString();

    // A resize redraws the line at once, with no report in between.
    terminal.Resize(120);
    // The kernel signals a resize only to the foreground process group of that terminal. It was
    // opened with O_NOCTTY and is not this process's controlling terminal, so the test raises the
    // signal itself.
    std::raise(SIGWINCH);
    const QString wide = LastLine(terminal.Read());
    // The bar, share and count take 42 columns and the name 51; these 93 fit into 120, so nothing
    // is cut.
    EXPECT_EQ(wide, "[------------------------------]   0% 1/2 " + name);

    // Too narrow for a bar: the share and the name are left.
    terminal.Resize(30);
    std::raise(SIGWINCH);
    const QString tiny = LastLine(terminal.Read());
    EXPECT_TRUE(tiny.startsWith("  0% 1/2 a track")) << tiny.toStdString();
    // Again one less than the width, 30 - 1: the name is cut to fill just what is left.
    EXPECT_EQ(tiny.size(), 29);

    progress.Report(50);
    progress.Report(100);
    progress.Close();
    const QString end = terminal.Read();
    // Still 30 columns wide, so the last line has no bar either. The read also holds the line for
    // 50%, hence only the end is compared.
    EXPECT_TRUE(end.endsWith("\r100% done\x1b[K\n")) << end.toStdString();
}

} // namespace
} // namespace Corvane::Tessellon::Presentation
