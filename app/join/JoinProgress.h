// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QCoreApplication>
#include <QIODevice>
#include <QStringList>

namespace Corvane::Tessellon::Presentation {

// Shows the join's progress reports: a bar redrawn in place for a terminal, else one line per
// report, so that a log or a pipe gets plain text.
class JoinProgress {
    Q_DECLARE_TR_FUNCTIONS(JoinProgress)

public:
    enum class Style { Bar, Lines };

    // trackNames in join order; out stays owned by the caller.
    JoinProgress(QStringList trackNames, Style style, QIODevice& out);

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

    QStringList trackNames_;
    Style style_;
    QIODevice& out_;
    qsizetype reports_ = 0;
    bool lineOpen_ = false;
    int lastPercent_ = 0;
};

} // namespace Corvane::Tessellon::Presentation
