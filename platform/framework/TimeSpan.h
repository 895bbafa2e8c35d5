// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QMetaType>
#include <compare>
#include <cstdint>

namespace Corvane::Tessellon::Presentation {

// A signed duration in ticks of 100 ns.
class TimeSpan {
public:
    // Keeps a duration as one signed 64-bit tick count, so that sums and comparisons are exact
    // integer work. The constants build on one another, and the From functions multiply by them to
    // reach ticks. Only TotalSeconds leaves integers. Callers keep values and results within the
    // 64-bit range.
    static constexpr std::int64_t TicksPerMillisecond = 10'000;
    static constexpr std::int64_t TicksPerSecond = 1'000 * TicksPerMillisecond;
    static constexpr std::int64_t TicksPerMinute = 60 * TicksPerSecond;
    static constexpr std::int64_t TicksPerHour = 60 * TicksPerMinute;
    static constexpr std::int64_t TicksPerDay = 24 * TicksPerHour;

    constexpr TimeSpan() = default;
    constexpr explicit TimeSpan(std::int64_t ticks) : ticks_(ticks) {}

    static constexpr TimeSpan FromTicks(std::int64_t ticks) { return TimeSpan(ticks); }
    static constexpr TimeSpan FromMilliseconds(std::int64_t ms) {
        return TimeSpan(ms * TicksPerMillisecond);
    }
    // The product must fit 64 bits, which bounds s at about 922 billion either way.
    static constexpr TimeSpan FromSeconds(std::int64_t s) { return TimeSpan(s * TicksPerSecond); }
    static constexpr TimeSpan Zero() { return TimeSpan(); }

    constexpr std::int64_t Ticks() const { return ticks_; }
    constexpr double TotalSeconds() const {
        // Both sides become double first, so the fraction survives: 125,000,000 ticks give 12.5.
        return static_cast<double>(ticks_) / static_cast<double>(TicksPerSecond);
    }
    constexpr bool IsZero() const { return ticks_ == 0; }

    constexpr auto operator<=>(const TimeSpan&) const = default;
    constexpr TimeSpan operator+(TimeSpan other) const { return TimeSpan(ticks_ + other.ticks_); }
    constexpr TimeSpan operator-(TimeSpan other) const { return TimeSpan(ticks_ - other.ticks_); }
    // The lowest 64-bit value has no positive counterpart and must not be negated.
    constexpr TimeSpan operator-() const { return TimeSpan(-ticks_); }
    constexpr TimeSpan& operator+=(TimeSpan other) {
        ticks_ += other.ticks_;
        return *this;
    }

private:
    std::int64_t ticks_ = 0;
};

} // namespace Corvane::Tessellon::Presentation

// Stands outside the namespace, as the macro requires, and lets a QVariant hold a span.
Q_DECLARE_METATYPE(Corvane::Tessellon::Presentation::TimeSpan)
