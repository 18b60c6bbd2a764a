/*
 * Checks the calendar date-time type: reading fields, refusing impossible dates, adding and
 * subtracting, and reading the current local time. The test that asks for the current time first
 * pins the wall clock, so its results don't depend on the machine.
 */
#include <gtest/gtest.h>

#include <stdexcept>

#include "core/time/DateTime.h"
#include "engine/app/Clocks.h"
#include "tests/core/time/WallClockScope.h"

namespace quell {
namespace {

TEST(DateTime, FieldsReadBackAndPrint) {
    const DateTime t(2024, 3, 5, 7, 8, 9, 250);
    EXPECT_EQ(t.Year(), 2024);
    EXPECT_EQ(t.Month(), 3);
    EXPECT_EQ(t.Day(), 5);
    EXPECT_EQ(t.Hour(), 7);
    EXPECT_EQ(t.Minute(), 8);
    EXPECT_EQ(t.Second(), 9);
    EXPECT_EQ(t.Millisecond(), 250);
    EXPECT_EQ(t.DayOfWeek(), 2);  // a Tuesday
    // 31 days of January, 29 of February in a leap year, and 5 of March.
    EXPECT_EQ(t.DayOfYear(), 65);
    EXPECT_EQ(t.ToString(), "2024-03-05 07:08:09");
    EXPECT_EQ(DateTime().ToString(), "0001-01-01 00:00:00");
    EXPECT_EQ(DateTime(1, 1, 1).Ticks(), 0);
}

TEST(DateTime, FieldsOutsideTheCalendarAreRefused) {
    EXPECT_THROW(DateTime(2023, 2, 29), std::out_of_range);
    EXPECT_NO_THROW(DateTime(2024, 2, 29));
    EXPECT_THROW(DateTime(2024, 13, 1), std::out_of_range);
    EXPECT_THROW(DateTime(0, 1, 1), std::out_of_range);
    EXPECT_THROW(DateTime(2024, 1, 1, 24, 0, 0), std::out_of_range);
}

TEST(DateTime, AddingCrossesMonthsYearsAndLeapDays) {
    EXPECT_EQ(DateTime(2024, 2, 28, 12, 0, 0).AddDays(1), DateTime(2024, 2, 29, 12, 0, 0));
    EXPECT_EQ(DateTime(2023, 2, 28).AddDays(1), DateTime(2023, 3, 1));
    EXPECT_EQ(DateTime(2023, 12, 31, 23, 59, 59).AddSeconds(1), DateTime(2024, 1, 1));
    EXPECT_EQ(DateTime(2024, 1, 1).AddDays(-0.5), DateTime(2023, 12, 31, 12, 0, 0));
    EXPECT_EQ(DateTime(2024, 1, 1).AddHours(36).DayOfWeek(), 2);  // Monday plus a day and a half
    EXPECT_EQ(DateTime(2024, 12, 31).DayOfYear(), 366);
}

// The day refresh compares the start of the last login's day with now.
TEST(DateTime, DifferencesMeasureWholeDaysBetweenDayStarts) {
    const DateTime lastLogin(2024, 3, 4, 23, 59, 0);
    const DateTime now(2024, 3, 5, 0, 1, 0);
    // Counting from midnight of 4 March gives 1 day and 1 minute, while the two times themselves
    // are only 120 seconds apart.
    EXPECT_GE((now - lastLogin.Date()).TotalDays(), 1.0);
    EXPECT_EQ((now - lastLogin.Date()).Days(), 1);
    EXPECT_LT((now - lastLogin).TotalDays(), 1.0);
    EXPECT_DOUBLE_EQ((now - lastLogin).TotalSeconds(), 120.0);
    // Days drops the fraction toward zero: minus 120 seconds is 0 days, where rounding down would
    // give -1.
    EXPECT_EQ((lastLogin - now).Days(), 0);
    EXPECT_LT(lastLogin, now);
    EXPECT_EQ(lastLogin + (now - lastLogin), now);
    EXPECT_EQ(now.TimeOfDay(), TimeSpan::FromSeconds(60));
}

TEST(DateTime, NowIsTheWallClocksLocalTime) {
    // The first number is Unix milliseconds and the second the zone offset in seconds, so
    // 00:00:01.5 UTC reads as 08:00:01.5 local.
    testing::WallClockScope clock(1709596800'000 + 1500, 8 * 3600);  // 2024-03-05 00:00:01.5 UTC
    EXPECT_EQ(DateTime::Now(), DateTime(2024, 3, 5, 8, 0, 1, 500));
    EXPECT_EQ(DateTime::Today(), DateTime(2024, 3, 5));
    EXPECT_EQ(DateTime::FromLocal(DateTime::Now().ToLocal()), DateTime::Now());
}

}  // namespace
}  // namespace quell
