// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/join/CommandLineTime.h"

#include <QRegularExpression>
#include <limits>

namespace Corvane::Tessellon::Presentation {

namespace {

// One second short of the last whole second that fits, so adding a fraction of up to 9999999 ticks
// cannot overflow.
constexpr qint64 MaxSeconds = std::numeric_limits<qint64>::max() / TimeSpan::TicksPerSecond - 1;
constexpr qsizetype TickDigits = 7;

} // namespace

std::optional<TimeSpan> CommandLineTime::Parse(const QString& text) {
    // [0-9], not \d, which would take digits of every script.
    static const QRegularExpression form(
        QStringLiteral("^(-?)(?:(?:([0-9]+):)?([0-5]?[0-9]):([0-5]?[0-9])|([0-9]+))"
                       "(?:\\.([0-9]+))?$"));
    const QRegularExpressionMatch match = form.match(text.trimmed());
    if (!match.hasMatch())
        return std::nullopt;
    bool ok = true;
    qint64 seconds = 0;
    // Group 5 is set only for seconds without a colon, which may have too many digits for qint64;
    // ok then turns false.
    if (match.hasCaptured(5)) {
        seconds = match.captured(5).toLongLong(&ok);
    } else {
        const qint64 hours = match.hasCaptured(2) ? match.captured(2).toLongLong(&ok) : 0;
        // Checked before multiplying, so hours * 3600 cannot overflow.
        if (!ok || hours > MaxSeconds / 3600)
            return std::nullopt;
        seconds =
            hours * 3600 + match.captured(3).toLongLong() * 60 + match.captured(4).toLongLong();
    }
    if (!ok || seconds > MaxSeconds)
        return std::nullopt;
    // Cut, then padded to whole ticks: .5 becomes 5000000, and no fraction gives 0.
    const QString fraction = match.captured(6).left(TickDigits);
    const qint64 ticks =
        seconds * TimeSpan::TicksPerSecond + fraction.leftJustified(TickDigits, u'0').toLongLong();
    // The sign goes on last, since in -0.5 the seconds are 0 and cannot carry it.
    return TimeSpan(match.captured(1).isEmpty() ? ticks : -ticks);
}

} // namespace Corvane::Tessellon::Presentation
