// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "platform/framework/TimeSpan.h"

#include <QCoreApplication>
#include <QString>
#include <optional>

namespace Corvane::Tessellon::Presentation {

// The time texts of the user interface and the command line: one writer, one reader.
class TimeFormat {
    Q_DECLARE_TR_FUNCTIONS(TimeFormat)

public:
    TimeFormat() = delete;

    // h:mm:ss.fff, hours past 24 as hours and - for negative spans; rounds to the millisecond,
    // so that ParseTime(FormatTime(t)) == RoundTime(t).
    static QString FormatTime(TimeSpan time);
    // The span rounded to the millisecond, halves away from zero.
    static TimeSpan RoundTime(TimeSpan time);
    // A typed time as ffmpeg reads a duration: [-][[h:]m:]s[.frac], or seconds alone with an
    // "s" or "ms" after them. Seconds alone may be any number; with a colon, minutes and seconds
    // run from 0 to 59 and hours have no bound. So 90, 90s, 90000ms, 1:30 and 0:01:30.000 are all
    // ninety seconds. White space around the text is ignored, fraction digits past the 100 ns
    // tick are dropped. None when the text is no time or too long for a TimeSpan.
    static std::optional<TimeSpan> ParseTime(const QString& text);
    // The span in words, as a typed text was read: "15 minutes", "1 hour 30 seconds".
    static QString DescribeTime(TimeSpan time);
    // Why a typed time is no time within zero..length (a track's), saying how it was read;
    // empty when it is one.
    static QString TrimProblem(const QString& text, TimeSpan length);
};

} // namespace Corvane::Tessellon::Presentation
