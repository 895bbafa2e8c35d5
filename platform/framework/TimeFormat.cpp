// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/framework/TimeFormat.h"

#include <QRegularExpression>
#include <cstdint>
#include <limits>

namespace Corvane::Tessellon::Presentation {

namespace {

constexpr std::int64_t MaxTicks = std::numeric_limits<std::int64_t>::max();
constexpr qsizetype TickDigits = 7;

// Whole units and a fraction of one as ticks, or none past what a TimeSpan holds. unitDigits
// is the number of fraction digits that reach down to the tick (7 for seconds).
std::optional<std::int64_t> Ticks(const QString& whole, const QString& fraction,
                                  std::int64_t unitTicks, qsizetype unitDigits) {
    bool ok = false;
    const qlonglong units = whole.toLongLong(&ok);
    // One unit to spare, for the fraction.
    if (!ok || units > MaxTicks / unitTicks - 1)
        return std::nullopt;
    return units * unitTicks +
           fraction.left(unitDigits).leftJustified(unitDigits, u'0').toLongLong();
}

std::optional<std::int64_t> ClockTicks(const QRegularExpressionMatch& match) {
    bool ok = true;
    const qlonglong hours = match.hasCaptured(2) ? match.captured(2).toLongLong(&ok) : 0;
    if (!ok || hours > MaxTicks / TimeSpan::TicksPerHour - 1)
        return std::nullopt;
    const qlonglong seconds =
        hours * 3600 + match.captured(3).toLongLong() * 60 + match.captured(4).toLongLong();
    return Ticks(QString::number(seconds), match.captured(5), TimeSpan::TicksPerSecond, TickDigits);
}

// "12.5" for 12.5 s: the fraction's digits without the zeros after them.
QString SecondsText(std::int64_t ticks) {
    QString fraction = QStringLiteral("%1").arg(ticks % TimeSpan::TicksPerSecond, TickDigits, 10,
                                                QLatin1Char('0'));
    while (fraction.endsWith(u'0'))
        fraction.chop(1);
    return QString::number(ticks / TimeSpan::TicksPerSecond) + u'.' + fraction;
}

} // namespace

TimeSpan TimeFormat::RoundTime(TimeSpan time) {
    const std::int64_t rest = time.Ticks() % TimeSpan::TicksPerMillisecond;
    std::int64_t ticks = time.Ticks() - rest;
    if (2 * rest >= TimeSpan::TicksPerMillisecond)
        ticks += TimeSpan::TicksPerMillisecond;
    else if (2 * rest <= -TimeSpan::TicksPerMillisecond)
        ticks -= TimeSpan::TicksPerMillisecond;
    return TimeSpan(ticks);
}

QString TimeFormat::FormatTime(TimeSpan time) {
    const std::int64_t ticks = RoundTime(time).Ticks();
    // Unsigned, so that the most negative span has a magnitude too.
    const std::uint64_t magnitude =
        ticks < 0 ? 0 - static_cast<std::uint64_t>(ticks) : static_cast<std::uint64_t>(ticks);
    const std::uint64_t milliseconds = magnitude / TimeSpan::TicksPerMillisecond;
    QString text = QStringLiteral("%1:%2:%3.%4")
                       .arg(magnitude / TimeSpan::TicksPerHour)
                       .arg(magnitude / TimeSpan::TicksPerMinute % 60, 2, 10, QLatin1Char('0'))
                       .arg(magnitude / TimeSpan::TicksPerSecond % 60, 2, 10, QLatin1Char('0'))
                       .arg(milliseconds % 1000, 3, 10, QLatin1Char('0'));
    if (ticks < 0)
        text.prepend(u'-');
    return text;
}

std::optional<TimeSpan> TimeFormat::ParseTime(const QString& text) {
    // [0-9], not \d, which would take digits of every script.
    static const QRegularExpression form(
        QStringLiteral("^(-?)(?:(?:([0-9]+):)?([0-5]?[0-9]):([0-5]?[0-9])(?:\\.([0-9]+))?"
                       "|([0-9]+)(?:\\.([0-9]+))?(s|ms)?)$"));
    const QRegularExpressionMatch match = form.match(text.trimmed());
    if (!match.hasMatch())
        return std::nullopt;
    const bool milliseconds = match.captured(8) == QLatin1String("ms");
    const auto ticks = match.hasCaptured(6) ? Ticks(match.captured(6), match.captured(7),
                                                    milliseconds ? TimeSpan::TicksPerMillisecond
                                                                 : TimeSpan::TicksPerSecond,
                                                    milliseconds ? TickDigits - 3 : TickDigits)
                                            : ClockTicks(match);
    if (!ticks)
        return std::nullopt;
    return TimeSpan(match.captured(1).isEmpty() ? *ticks : -*ticks);
}

QString TimeFormat::DescribeTime(TimeSpan time) {
    if (time < TimeSpan::Zero())
        //: %1 is a time in words, as "5 seconds".
        return tr("minus %1").arg(DescribeTime(-time));
    const std::int64_t ticks = time.Ticks();
    const auto hours = static_cast<int>(ticks / TimeSpan::TicksPerHour);
    const auto minutes = static_cast<int>(ticks / TimeSpan::TicksPerMinute % 60);
    const std::int64_t secondTicks = ticks % TimeSpan::TicksPerMinute;
    const auto seconds = static_cast<int>(secondTicks / TimeSpan::TicksPerSecond);
    QStringList parts;
    if (hours > 0)
        parts << (hours == 1 ? tr("1 hour") : tr("%1 hours").arg(hours));
    if (minutes > 0)
        parts << (minutes == 1 ? tr("1 minute") : tr("%1 minutes").arg(minutes));
    if (secondTicks % TimeSpan::TicksPerSecond != 0)
        //: %1 is a number of seconds with a fraction, as "12.5".
        parts << tr("%1 seconds").arg(SecondsText(secondTicks));
    else if (seconds == 1)
        parts << tr("1 second");
    else if (seconds > 0 || parts.isEmpty())
        parts << tr("%1 seconds").arg(seconds);
    return parts.join(u' ');
}

QString TimeFormat::TrimProblem(const QString& text, TimeSpan length) {
    const QString typed = text.trimmed();
    const auto time = ParseTime(typed);
    if (!time)
        return tr("\"%1\" is not a time: type seconds (90 or 12.5), m:ss (1:30) or h:mm:ss.fff "
                  "(0:01:30.500)")
            .arg(typed);
    if (*time < TimeSpan::Zero())
        //: %1 is the typed text, %2 how it was read, as "minus 5 seconds".
        return tr("%1 reads as %2; a time in a track cannot lie before its start")
            .arg(typed, DescribeTime(*time));
    if (*time > length)
        //: %1 is the typed text, %2 how it was read, as "15 minutes"; %3 the track's length.
        return tr("%1 reads as %2; the track lasts %3")
            .arg(typed, DescribeTime(*time), FormatTime(length));
    return {};
}

} // namespace Corvane::Tessellon::Presentation
