// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QCoreApplication>
#include <QIODevice>
#include <QStringList>
#include <mutex>
#include <thread>

namespace Corvane::Tessellon::Presentation {

// Shows the join's progress reports: a bar redrawn in place for a terminal, else one line per
// report, so that a log or a pipe gets plain text.
class JoinProgress {
    Q_DECLARE_TR_FUNCTIONS(JoinProgress)

public:
    enum class Style { Bar, Lines };

    // trackNames in join order; out stays owned by the caller. A bar is drawn as plain lines
    // where the environment asks for no escapes (TERM=dumb, NO_COLOR). On a terminal the bar
    // fits its width, and is redrawn when the terminal is resized (SIGWINCH).
    JoinProgress(QStringList trackNames, Style style, QIODevice& out);
    ~JoinProgress();
    JoinProgress(const JoinProgress&) = delete;
    JoinProgress& operator=(const JoinProgress&) = delete;

    // The join reports once before each track and once at the end; the track is told by the
    // count of reports, since with more than 100 tracks a percentage names no single one.
    void Report(int percent);
    // Tells that the encoder converts the track of the last report, the number-th of count.
    void Converting(int number, int count);
    // Ends a bar left mid-line by a stop or a failure, so that a message gets a line of its own.
    void Close();

private:
    QString Describe(int percent) const;
    void Show(const QString& text, bool last);
    QByteArray BarLine() const;
    void WatchResizes();

    QStringList trackNames_;
    Style style_;
    QIODevice& out_;
    int terminal_ = -1; // the file descriptor of out, where it is a terminal
    int columns_ = 80;
    qsizetype reports_ = 0;
    bool lineOpen_ = false;
    int lastPercent_ = 0;
    QString lastText_;
    // Reports come from the join, redraws from the resize watch.
    std::mutex lock_;
    int resizes_[2] = {-1, -1}; // a pipe: the SIGWINCH handler writes into it, the watch reads
    std::thread resizeWatch_;
};

} // namespace Corvane::Tessellon::Presentation
