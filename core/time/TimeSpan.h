/*
 * Holds a length of time as one signed 64-bit tick count, from which every part, total and
 * comparison is worked out.
 */
#pragma once

#include <compare>
#include <cstdint>

namespace quell {

// A signed length of time at a resolution of 100 ns (ticks).
class TimeSpan {
public:
    // One millisecond is 10,000 steps of 100 ns. The larger units build on the constants declared
    // before them, so their order matters.
    static constexpr std::int64_t TicksPerMillisecond = 10'000;
    static constexpr std::int64_t TicksPerSecond = 10'000'000;
    static constexpr std::int64_t TicksPerMinute = 60 * TicksPerSecond;
    static constexpr std::int64_t TicksPerHour = 60 * TicksPerMinute;
    static constexpr std::int64_t TicksPerDay = 24 * TicksPerHour;

    constexpr TimeSpan() = default;
    // Explicit, so that a bare number of unknown unit does not silently become a span of ticks.
    constexpr explicit TimeSpan(std::int64_t ticks) : ticks_(ticks) {}

    // Rounded to the nearest tick.
    static TimeSpan FromDays(double days);
    static TimeSpan FromHours(double hours);
    static TimeSpan FromSeconds(double seconds);
    static TimeSpan FromMilliseconds(double milliseconds);

    constexpr std::int64_t Ticks() const { return ticks_; }
    // Whole parts, truncated toward zero: a span of -1.5 days has Days() == -1.
    constexpr std::int64_t Days() const { return ticks_ / TicksPerDay; }
    // The part left after whole days, with the sign of the span: -1.5 days is -36 hours, so
    // Hours() is -12 beside Days() of -1.
    constexpr int Hours() const { return static_cast<int>(ticks_ / TicksPerHour % 24); }
    constexpr int Minutes() const { return static_cast<int>(ticks_ / TicksPerMinute % 60); }
    constexpr int Seconds() const { return static_cast<int>(ticks_ / TicksPerSecond % 60); }

    // The whole span in one unit, fraction included: 36 hours give 1.5 days. The cast comes first
    // because integer division would drop the fraction.
    double TotalDays() const { return static_cast<double>(ticks_) / TicksPerDay; }
    double TotalHours() const { return static_cast<double>(ticks_) / TicksPerHour; }
    double TotalMinutes() const { return static_cast<double>(ticks_) / TicksPerMinute; }
    double TotalSeconds() const { return static_cast<double>(ticks_) / TicksPerSecond; }
    double TotalMilliseconds() const { return static_cast<double>(ticks_) / TicksPerMillisecond; }

    constexpr auto operator<=>(const TimeSpan&) const = default;
    constexpr TimeSpan operator+(TimeSpan other) const { return TimeSpan(ticks_ + other.ticks_); }
    constexpr TimeSpan operator-(TimeSpan other) const { return TimeSpan(ticks_ - other.ticks_); }
    constexpr TimeSpan operator-() const { return TimeSpan(-ticks_); }

private:
    std::int64_t ticks_ = 0;
};

}  // namespace quell
