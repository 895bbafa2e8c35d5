// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/framework/TimeFormat.h"

#include <QRegularExpression>
#include <cstdint>
#include <limits>

namespace Corvane::Tessellon::Presentation {

namespace {

constexpr std::int64_t MaxDays = std::numeric_limits<std::int64_t>::max() / TimeSpan::TicksPerDay;

// A field of digits within 0..limit, or none.
std::optional<std::int64_t> Field(const QString& digits, std::int64_t limit) {
    bool ok = false;
    const qlonglong value = digits.toLongLong(&ok);
    if (!ok || value > limit)
        return std::nullopt;
    return value;
}

// Seven digits of fraction are ticks; fewer are padded on the right.
std::int64_t FractionTicks(const QString& digits) {
    return digits.isEmpty() ? 0 : QString(digits).leftJustified(7, u'0').toLongLong();
}

std::optional<TimeSpan> ParseClock(const QRegularExpressionMatch& match) {
    const auto days = match.capturedLength(1) ? Field(match.captured(1), MaxDays) : 0;
    const auto hours = Field(match.captured(2), 23);
    const auto minutes = Field(match.captured(3), 59);
    const auto seconds = match.capturedLength(4) ? Field(match.captured(4), 59) : 0;
    if (!days || !hours || !minutes || !seconds)
        return std::nullopt;
    const std::int64_t timeOfDay =
        *hours * TimeSpan::TicksPerHour + *minutes * TimeSpan::TicksPerMinute +
        *seconds * TimeSpan::TicksPerSecond + FractionTicks(match.captured(5));
    const std::int64_t dayTicks = *days * TimeSpan::TicksPerDay;
    if (timeOfDay > std::numeric_limits<std::int64_t>::max() - dayTicks)
        return std::nullopt;
    return TimeSpan(dayTicks + timeOfDay);
}

std::optional<TimeSpan> ParseMagnitude(const QString& text) {
    static const QRegularExpression days(QStringLiteral("^([0-9]+)$"));
    static const QRegularExpression clock(
        QStringLiteral("^(?:([0-9]+)\\.)?([0-9]+):([0-9]+)(?::([0-9]+)(?:\\.([0-9]{1,7}))?)?$"));
    if (const auto match = days.match(text); match.hasMatch()) {
        const auto count = Field(match.captured(1), MaxDays);
        return count ? std::optional(TimeSpan(*count * TimeSpan::TicksPerDay)) : std::nullopt;
    }
    if (const auto match = clock.match(text); match.hasMatch())
        return ParseClock(match);
    return std::nullopt;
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
    const std::uint64_t days = magnitude / TimeSpan::TicksPerDay;
    QString text = QStringLiteral("%1:%2:%3.%4")
                       .arg(magnitude / TimeSpan::TicksPerHour % 24)
                       .arg(magnitude / TimeSpan::TicksPerMinute % 60, 2, 10, QLatin1Char('0'))
                       .arg(magnitude / TimeSpan::TicksPerSecond % 60, 2, 10, QLatin1Char('0'))
                       .arg(milliseconds % 1000, 3, 10, QLatin1Char('0'));
    if (days > 0)
        text.prepend(QString::number(days) + u'.');
    if (ticks < 0)
        text.prepend(u'-');
    return text;
}

std::optional<TimeSpan> TimeFormat::ParseTime(const QString& text) {
    const QString trimmed = text.trimmed();
    const bool negative = trimmed.startsWith(u'-');
    const auto magnitude = ParseMagnitude(negative ? trimmed.mid(1) : trimmed);
    if (!magnitude)
        return std::nullopt;
    return negative ? -*magnitude : *magnitude;
}

} // namespace Corvane::Tessellon::Presentation
