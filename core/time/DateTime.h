#pragma once

#include <compare>
#include <cstdint>
#include <string>

#include "core/time/TimeSpan.h"

namespace engine {
struct LocalDateTime;
}

namespace quell {

// A calendar date and wall-clock time without a zone, at a resolution of 100 ns (ticks since
// 0001-01-01 00:00:00, proleptic Gregorian). The default value is that first instant, which stands
// for "never set". Comparisons and differences are by ticks.
class DateTime {
public:
    constexpr DateTime() = default;
    // Throws std::out_of_range for fields outside the calendar (year 1 to 9999, month 1 to 12,
    // a day of that month, hour 0 to 23, minute and second 0 to 59, millisecond 0 to 999).
    DateTime(int year, int month, int day, int hour = 0, int minute = 0, int second = 0, int millisecond = 0);

    static constexpr DateTime FromTicks(std::int64_t ticks) {
        DateTime t;
        t.ticks_ = ticks;
        return t;
    }
    static DateTime FromLocal(const engine::LocalDateTime& local);
    // The local date-time of the current wall clock (engine::IWallClock::Current()).
    static DateTime Now();
    static DateTime Today();

    static bool IsLeapYear(int year);
    static int DaysInMonth(int year, int month);

    constexpr std::int64_t Ticks() const { return ticks_; }
    int Year() const;
    int Month() const;
    int Day() const;
    int Hour() const;
    int Minute() const;
    int Second() const;
    int Millisecond() const;
    // 0 for Sunday to 6 for Saturday.
    int DayOfWeek() const;
    // 1 for the first of January.
    int DayOfYear() const;

    // The same calendar day at 00:00:00.
    DateTime Date() const;
    TimeSpan TimeOfDay() const;
    // Whole milliseconds; the sub-millisecond ticks are dropped.
    engine::LocalDateTime ToLocal() const;

    DateTime Add(TimeSpan span) const { return FromTicks(ticks_ + span.Ticks()); }
    DateTime AddTicks(std::int64_t ticks) const { return FromTicks(ticks_ + ticks); }
    DateTime AddDays(double days) const { return Add(TimeSpan::FromDays(days)); }
    DateTime AddHours(double hours) const { return Add(TimeSpan::FromHours(hours)); }
    DateTime AddSeconds(double seconds) const { return Add(TimeSpan::FromSeconds(seconds)); }
    DateTime AddMilliseconds(double milliseconds) const {
        return Add(TimeSpan::FromMilliseconds(milliseconds));
    }

    constexpr auto operator<=>(const DateTime&) const = default;
    TimeSpan operator-(const DateTime& earlier) const { return TimeSpan(ticks_ - earlier.ticks_); }
    DateTime operator+(TimeSpan span) const { return Add(span); }
    DateTime operator-(TimeSpan span) const { return Add(-span); }

    // "2024-03-05 08:00:00"
    std::string ToString() const;

private:
    std::int64_t DaysSinceUnixEpoch() const;
    void Civil(int& year, int& month, int& day) const;

    std::int64_t ticks_ = 0;
};

}  // namespace quell
