// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "platform/framework/TimeSpan.h"

#include <QString>
#include <optional>

namespace Corvane::Tessellon::Presentation {

// The time texts of the user interface.
class TimeFormat {
public:
    TimeFormat() = delete;

    // h:mm:ss.fff, with d. before it from one day on and - for negative spans; rounds to the
    // millisecond, so that ParseTime(FormatTime(t)) == RoundTime(t).
    static QString FormatTime(TimeSpan time);
    // The span rounded to the millisecond, halves away from zero.
    static TimeSpan RoundTime(TimeSpan time);
    // [-][d.]h:m[:s[.f]] with optional white space around it: hours 0-23, minutes and seconds
    // 0-59, one to seven fraction digits; digits alone are days. None when the text is no time.
    static std::optional<TimeSpan> ParseTime(const QString& text);
};

} // namespace Corvane::Tessellon::Presentation
