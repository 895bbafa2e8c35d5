// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/join/JoinProgress.h"

#include <QFile>
#include <algorithm>
#include <atomic>
#include <cerrno>
#include <csignal>
#include <fcntl.h>
#include <poll.h>
#include <sys/ioctl.h>
#include <unistd.h>
#include <utility>

namespace Corvane::Tessellon::Presentation {

namespace {

constexpr int FullBarWidth = 30;
// Below this the bar is left out: the share and the name say more.
constexpr int NarrowestBar = 5;
// The room the text keeps before the bar shrinks.
constexpr int TextRoom = 40;
constexpr char Resized = 'r', Ended = 'e';

// The resize watch's pipe, for the signal handler, which may only write to it.
std::atomic<int> resizePipe{-1};
static_assert(std::atomic<int>::is_always_lock_free, "read by a signal handler");
struct sigaction previousWinch {};

void TellResize(int) {
    const int pipe = resizePipe.load();
    if (pipe >= 0 && ::write(pipe, &Resized, 1) < 0) {
        // A full pipe holds a resize to be handled already.
    }
}

// TERM=dumb cannot move the cursor; NO_COLOR set and not empty asks for plain output.
bool PlainOutputAsked() {
    return qgetenv("TERM") == "dumb" || !qgetenv("NO_COLOR").isEmpty();
}

int TerminalOf(QIODevice& out) {
    const auto* file = qobject_cast<QFile*>(&out);
    return file && file->handle() >= 0 && ::isatty(file->handle()) ? file->handle() : -1;
}

int ColumnsOf(int terminal) {
    winsize size{};
    if (terminal >= 0 && ::ioctl(terminal, TIOCGWINSZ, &size) == 0 && size.ws_col > 0)
        return size.ws_col;
    return 80;
}

// text cut to at most room characters, its end marked, never within a character.
QString Cut(const QString& text, int room) {
    const QList<uint> characters = text.toUcs4();
    if (characters.size() <= room)
        return text;
    if (room <= 0)
        return {};
    return QString::fromUcs4(reinterpret_cast<const char32_t*>(characters.constData()), room - 1) +
           QChar(0x2026);
}

} // namespace

JoinProgress::JoinProgress(QStringList trackNames, Style style, QIODevice& out)
    : trackNames_(std::move(trackNames)),
      style_(style == Style::Bar && PlainOutputAsked() ? Style::Lines : style), out_(out) {
    if (style_ != Style::Bar)
        return;
    terminal_ = TerminalOf(out_);
    columns_ = ColumnsOf(terminal_);
    if (terminal_ < 0 || ::pipe2(resizes_, O_CLOEXEC | O_NONBLOCK) != 0)
        return;
    resizePipe = resizes_[1];
    struct sigaction action {};
    action.sa_handler = TellResize;
    action.sa_flags = SA_RESTART;
    sigemptyset(&action.sa_mask);
    ::sigaction(SIGWINCH, &action, &previousWinch);
    resizeWatch_ = std::thread([this] { WatchResizes(); });
}

JoinProgress::~JoinProgress() {
    if (!resizeWatch_.joinable())
        return;
    ::sigaction(SIGWINCH, &previousWinch, nullptr);
    resizePipe = -1;
    while (::write(resizes_[1], &Ended, 1) < 0 && errno == EAGAIN)
        ::usleep(1000);
    resizeWatch_.join();
    ::close(resizes_[0]);
    ::close(resizes_[1]);
}

void JoinProgress::WatchResizes() {
    pollfd readable{resizes_[0], POLLIN, 0};
    for (;;) {
        if (::poll(&readable, 1, -1) < 0)
            continue; // EINTR
        char byte = 0;
        bool ended = false;
        while (::read(resizes_[0], &byte, 1) == 1)
            ended = ended || byte == Ended;
        if (ended)
            return;
        const std::lock_guard guard(lock_);
        columns_ = ColumnsOf(terminal_);
        if (lineOpen_)
            out_.write(BarLine());
    }
}

void JoinProgress::Report(int percent) {
    const std::lock_guard guard(lock_);
    const QString text = Describe(percent);
    const bool last = reports_++ >= trackNames_.size();
    lastPercent_ = percent;
    Show(text, last);
}

void JoinProgress::Converting(int number, int count) {
    const std::lock_guard guard(lock_);
    if (reports_ == 0 || reports_ > trackNames_.size())
        return;
    // One arg() for all: a "%3" in a file name stays as it is.
    //: A progress line: %1 is the share done so far, as " 50", %2 the track's file name, %3 and
    //: %4 count the tracks that are converted.
    Show(tr("%1% converting %2 (%3 of %4)")
             .arg(QString("%1").arg(lastPercent_, 3), trackNames_[reports_ - 1],
                  QString::number(number), QString::number(count)),
         false);
}

void JoinProgress::Show(const QString& text, bool last) {
    if (style_ == Style::Lines) {
        out_.write((text + '\n').toUtf8());
        return;
    }
    lastText_ = text;
    out_.write(BarLine() + (last ? "\n" : ""));
    lineOpen_ = !last;
}

QByteArray JoinProgress::BarLine() const {
    // The last column stays free: a character there would wrap the line on some terminals.
    const int room = columns_ - 1;
    const int width = std::min(FullBarWidth, room - TextRoom - 3);
    QString bar;
    if (width >= NarrowestBar) {
        const int filled = lastPercent_ * width / 100;
        bar = '[' + QString(filled, '#') + QString(width - filled, '-') + "] ";
    }
    // \x1b[K clears what a longer earlier line left behind.
    return ('\r' + bar + Cut(lastText_, room - static_cast<int>(bar.size())) + "\x1b[K").toUtf8();
}

void JoinProgress::Close() {
    const std::lock_guard guard(lock_);
    if (std::exchange(lineOpen_, false))
        out_.write("\n");
}

QString JoinProgress::Describe(int percent) const {
    const QString share = QString("%1%").arg(percent, 3);
    if (reports_ >= trackNames_.size())
        //: The last progress line: %1 is the share, "100%".
        return tr("%1 done").arg(share);
    return QString("%1 %2/%3 %4")
        .arg(share)
        .arg(reports_ + 1)
        .arg(trackNames_.size())
        .arg(trackNames_[reports_]);
}

} // namespace Corvane::Tessellon::Presentation
