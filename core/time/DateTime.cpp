/*
 * Converts between calendar fields and a single tick count. The constructor checks the fields and
 * folds them into ticks; the getters work the other way, deriving their field from the ticks on
 * every call. Dates go through the engine's day-number functions, which count from 1970, while
 * ticks count from year 1, so a fixed day offset links the two.
 */
#include "core/time/DateTime.h"

#include <stdexcept>

#include <fmt/core.h>

#include "engine/app/Clocks.h"

namespace quell {

namespace {

// Days from 0001-01-01 to 1970-01-01.
constexpr std::int64_t kUnixEpochDays = 719162;

// Rounds toward negative infinity where plain division rounds toward zero: FloorDiv(-1, 10) is -1,
// not 0. FromTicks accepts negative counts, and this keeps their time of day from going negative.
std::int64_t FloorDiv(std::int64_t a, std::int64_t b) {
    return a / b - ((a % b != 0) && ((a < 0) != (b < 0)));
}

void Require(bool ok, const char* what) {
    if (!ok) throw std::out_of_range(std::string("DateTime: ") + what + " out of range");
}

}  // namespace

bool DateTime::IsLeapYear(int year) {
    return (year % 4 == 0 && year % 100 != 0) || year % 400 == 0;
}

// A month outside 1 to 12 gives 0 days instead of reading past the table.
int DateTime::DaysInMonth(int year, int month) {
    static constexpr int kDays[] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
    if (month < 1 || month > 12) return 0;
    return month == 2 && IsLeapYear(year) ? 29 : kDays[month - 1];
}

DateTime::DateTime(int year, int month, int day, int hour, int minute, int second, int millisecond) {
    Require(year >= 1 && year <= 9999, "year");
    Require(month >= 1 && month <= 12, "month");
    // Needs the year and month already checked, since the length of the month depends on both.
    Require(day >= 1 && day <= DaysInMonth(year, month), "day");
    Require(hour >= 0 && hour < 24, "hour");
    Require(minute >= 0 && minute < 60, "minute");
    Require(second >= 0 && second < 60, "second");
    Require(millisecond >= 0 && millisecond < 1000, "millisecond");
    const std::int64_t days = engine::DaysFromCivil(year, month, day) + kUnixEpochDays;
    ticks_ = days * TimeSpan::TicksPerDay + hour * TimeSpan::TicksPerHour +
             minute * TimeSpan::TicksPerMinute + second * TimeSpan::TicksPerSecond +
             millisecond * TimeSpan::TicksPerMillisecond;
}

DateTime DateTime::FromLocal(const engine::LocalDateTime& t) {
    return DateTime(t.year, t.month, t.day, t.hour, t.minute, t.second, t.millisecond);
}

DateTime DateTime::Now() {
    return FromLocal(engine::IWallClock::Current().Now());
}

DateTime DateTime::Today() {
    // Reads the clock once and cuts that reading to midnight.
    return Now().Date();
}

std::int64_t DateTime::DaysSinceUnixEpoch() const {
    return FloorDiv(ticks_, TimeSpan::TicksPerDay) - kUnixEpochDays;
}

void DateTime::Civil(int& year, int& month, int& day) const {
    engine::CivilFromDays(DaysSinceUnixEpoch(), year, month, day);
}

int DateTime::Year() const {
    int y, m, d;
    Civil(y, m, d);
    return y;
}

int DateTime::Month() const {
    int y, m, d;
    Civil(y, m, d);
    return m;
}

int DateTime::Day() const {
    int y, m, d;
    Civil(y, m, d);
    return d;
}

int DateTime::Hour() const {
    return static_cast<int>(TimeOfDay().Ticks() / TimeSpan::TicksPerHour);
}

int DateTime::Minute() const {
    // Whole minutes since midnight, less the full hours: 08:05 is 485 minutes, and 485 % 60 is 5.
    return static_cast<int>(TimeOfDay().Ticks() / TimeSpan::TicksPerMinute % 60);
}

int DateTime::Second() const {
    return static_cast<int>(TimeOfDay().Ticks() / TimeSpan::TicksPerSecond % 60);
}

int DateTime::Millisecond() const {
    return static_cast<int>(TimeOfDay().Ticks() / TimeSpan::TicksPerMillisecond % 1000);
}

// Day 0 must give 4, and 11 is 4 plus a full week, which keeps the sum positive when the remainder
// is negative: the day before, -1, gives 10 % 7 = 3, a Wednesday.
int DateTime::DayOfWeek() const {
    // 1970-01-01 was a Thursday.
    return static_cast<int>(((DaysSinceUnixEpoch() % 7) + 11) % 7);
}

int DateTime::DayOfYear() const {
    int y, m, d;
    Civil(y, m, d);
    // The distance from January 1 is zero-based, hence the added 1: March 1, 2024 is 31 + 29 + 1 =
    // 61.
    return static_cast<int>(engine::DaysFromCivil(y, m, d) - engine::DaysFromCivil(y, 1, 1)) + 1;
}

DateTime DateTime::Date() const {
    return FromTicks(FloorDiv(ticks_, TimeSpan::TicksPerDay) * TimeSpan::TicksPerDay);
}

TimeSpan DateTime::TimeOfDay() const {
    return TimeSpan(ticks_ - Date().ticks_);
}

engine::LocalDateTime DateTime::ToLocal() const {
    engine::LocalDateTime t;
    Civil(t.year, t.month, t.day);
    t.hour = Hour();
    t.minute = Minute();
    t.second = Second();
    t.millisecond = Millisecond();
    t.dayOfWeek = DayOfWeek();
    return t;
}

std::string DateTime::ToString() const {
    int y, m, d;
    Civil(y, m, d);
    return fmt::format("{:04}-{:02}-{:02} {:02}:{:02}:{:02}", y, m, d, Hour(), Minute(), Second());
}

}  // namespace quell
