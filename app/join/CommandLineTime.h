// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "platform/framework/TimeSpan.h"

#include <QString>
#include <optional>

namespace Corvane::Tessellon::Presentation {

// Times on the command line, read as ffmpeg and sox read them: [-][[h:]m:]s[.frac]. Seconds
// alone may be any number; with a colon, minutes and seconds run from 0 to 59 and hours have no
// bound. So 90, 1:30 and 0:01:30 are all ninety seconds.
class CommandLineTime {
public:
    CommandLineTime() = delete;

    // White space around the text is ignored; fraction digits past the 100 ns tick are dropped.
    // None when the text is no time or too long for a TimeSpan.
    static std::optional<TimeSpan> Parse(const QString& text);
};

} // namespace Corvane::Tessellon::Presentation
