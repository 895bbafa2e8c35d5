// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/join/JoinProgress.h"

#include <utility>

namespace Corvane::Tessellon::Presentation {

namespace {

constexpr int BarWidth = 30;

QString Bar(int percent) {
    const int filled = percent * BarWidth / 100;
    return '[' + QString(filled, '#') + QString(BarWidth - filled, '-') + ']';
}

} // namespace

JoinProgress::JoinProgress(QStringList trackNames, Style style, QIODevice& out)
    : trackNames_(std::move(trackNames)), style_(style), out_(out) {}

void JoinProgress::Report(int percent) {
    const QString text = Describe(percent);
    const bool last = reports_++ >= trackNames_.size();
    lastPercent_ = percent;
    Show(text, last);
}

void JoinProgress::Converting(int number, int count) {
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
    // \x1b[K clears what a longer earlier line left behind.
    out_.write(('\r' + Bar(lastPercent_) + ' ' + text + "\x1b[K" + (last ? "\n" : "")).toUtf8());
    lineOpen_ = !last;
}

void JoinProgress::Close() {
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
