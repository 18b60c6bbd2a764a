/*
 * Checks conversions between Unix stamps in seconds and local date-times, along with day starts,
 * day-and-hour texts and seconds to milliseconds. The stamp conversions take their zone offset
 * from the current wall clock, so each test of them first opens a WallClockScope with the offset
 * it needs. Tables carry the boundary values.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <string>

#include "core/time/DateTime.h"
#include "core/time/TimeUtils.h"
#include "tests/core/time/WallClockScope.h"
#include "tests/support/CapturedLog.h"

namespace quell {
namespace {

using testing::WallClockScope;

constexpr int kUtc8 = 8 * 3600;

TEST(TimeUtils, StampsCountFromTheEpochInTheClocksZone) {
    WallClockScope zone(0, kUtc8);
    EXPECT_EQ(TimeUtils::GetTimeStamp(DateTime(1970, 1, 1, 8, 0, 0)), 0);
    EXPECT_EQ(TimeUtils::GetTimeStamp(DateTime(1970, 1, 1, 0, 0, 0)), -28800);
    EXPECT_EQ(TimeUtils::GetDateTime(0), DateTime(1970, 1, 1, 8, 0, 0));
    EXPECT_EQ(TimeUtils::GetDateTime(-28800), DateTime(1970, 1, 1));
}

TEST(TimeUtils, StampsReachPast2038) {
    WallClockScope zone(0, kUtc8);
    const DateTime later(2040, 6, 1, 12, 0, 0);
    const std::int64_t stamp = TimeUtils::GetTimeStamp(later);
    // 2222164800 is 12:00 on that day read as UTC; local noon at UTC+8 comes 28800 s earlier. Both
    // values exceed 2147483647, the largest signed 32-bit stamp.
    EXPECT_EQ(stamp, 2222164800 - kUtc8);
    EXPECT_EQ(TimeUtils::GetDateTime(stamp), later);
}

TEST(TimeUtils, SubSecondTimesRoundToTheNearestSecondTiesToEven) {
    WallClockScope zone(0, kUtc8);
    const DateTime epoch(1970, 1, 1, 8, 0, 0);
    // A tick is 100 ns, so 10,000,000 ticks make one second and 5,000,000 are an exact half.
    struct Case {
        std::int64_t ticks;
        std::int64_t stamp;
    } cases[] = {
        {4'999'999, 0},    {5'000'000, 0}, {5'000'001, 1},  // 0.5 s goes to the even 0
        {15'000'000, 2},                                    // 1.5 s goes to the even 2
        {-5'000'000, 0},                                    // -0.5 s goes to the even 0
        {-15'000'000, -2},
    };
    for (const Case& c : cases)
        EXPECT_EQ(TimeUtils::GetTimeStamp(epoch.AddTicks(c.ticks)), c.stamp) << c.ticks << " ticks";
}

// A stamp and its date-time name the same instant in every zone: the day refresh must not see a
// second new day, or none, after a restart.
TEST(TimeUtils, RoundTripKeepsTheInstantInEveryZoneAroundMidnight) {
    // A half-hour offset and offsets on both sides of UTC are included, since a conversion that
    // assumed whole hours or one sign would pass with the others.
    const int zones[] = {-12 * 3600, -5 * 3600, 0, 5 * 3600 + 1800, kUtc8, 14 * 3600};
    const DateTime days[] = {DateTime(2024, 2, 29), DateTime(2023, 12, 31), DateTime(2038, 1, 19)};
    // The deltas fall on both sides of midnight: for 31 December, -1 gives 23:59:59 on the 30th
    // and 0 gives 00:00:00 on the 31st.
    const int around[] = {-3600, -1, 0, 1, 3600};
    for (int offset : zones) {
        WallClockScope zone(0, offset);
        for (const DateTime& day : days) {
            for (int delta : around) {
                const DateTime local = day.AddSeconds(delta);
                const std::int64_t stamp = TimeUtils::GetTimeStamp(local);
                SCOPED_TRACE(local.ToString() + " at offset " + std::to_string(offset));
                EXPECT_EQ(stamp, TimeUtils::GetTimeStamp(day) + delta);
                EXPECT_EQ(TimeUtils::GetDateTime(stamp), local);
                EXPECT_EQ(TimeUtils::GetTimeStamp(TimeUtils::GetDateTime(stamp)), stamp);
            }
        }
    }
}

TEST(TimeUtils, TheSameStampShowsEachZonesOwnWallClock) {
    const std::int64_t stamp = 1709596800;  // 2024-03-05 00:00:00 UTC
    WallClockScope zone(0, kUtc8);
    EXPECT_EQ(TimeUtils::GetDateTime(stamp), DateTime(2024, 3, 5, 8, 0, 0));
    // The offset changes on the clock already in use; the stamp stays the same, and 13 hours less
    // than 08:00 on the 5th is 19:00 on the 4th.
    zone.clock().SetOffset(-5 * 3600);
    EXPECT_EQ(TimeUtils::GetDateTime(stamp), DateTime(2024, 3, 4, 19, 0, 0));
}

TEST(TimeUtils, StampsOutsideTheCalendarClampWithAnErrorLine) {
    WallClockScope zone(0, kUtc8);
    testing::CapturedLog log;
    EXPECT_EQ(TimeUtils::GetDateTime(INT64_MAX), DateTime(9999, 12, 31, 23, 59, 59, 999));
    EXPECT_EQ(TimeUtils::GetDateTime(INT64_MIN), DateTime());
    // The whole text is compared, stamp included, so a line about INT64_MIN would not be counted
    // here.
    EXPECT_EQ(
        log.Count(engine::LogLevel::Error, "TimeUtils.GetDateTime: time stamp " + std::to_string(INT64_MAX) +
                                               " lies outside the calendar"),
        1);
}

TEST(TimeUtils, TheNeverSetDateGivesANegativeStamp) {
    WallClockScope zone(0, kUtc8);
    EXPECT_LT(TimeUtils::GetTimeStamp(DateTime()), 0);
}

TEST(TimeUtils, DayStartIsMidnightOfTheSameDay) {
    EXPECT_EQ(TimeUtils::GetDayStartDateTime(DateTime(2024, 3, 5, 23, 59, 59, 999)), DateTime(2024, 3, 5));
    EXPECT_EQ(TimeUtils::GetDayStartDateTime(DateTime(2024, 3, 5)), DateTime(2024, 3, 5));
}

TEST(TimeUtils, HoursDecsGivesWholeDaysAndHours) {
    struct Case {
        std::int64_t ms;
        const char* text;
    } cases[] = {
        {-1, ""},          {3'599'999, ""},   {3'600'000, "1"},    {86'399'999, "23"},
        {86'400'000, "1"}, {89'999'999, "1"}, {90'000'000, "1 1"}, {3 * 86'400'000 + 5 * 3'600'000, "3 5"},
    };
    // 90,000,000 ms is 25 hours, giving "1 1". A zero part is left out, so 24 hours gives "1", the
    // same text as one hour, and less than an hour gives empty text.
    for (const Case& c : cases) EXPECT_EQ(TimeUtils::HoursDecs(c.ms), c.text) << c.ms << " ms";
}

TEST(TimeUtils, SecondsBecomeTheWholeMillisecondsTheyName) {
    const struct {
        double seconds;
        std::int64_t ms;
    } cases[] = {
        {0.7f, 700}, {0.35f, 350},  {0.1 * 3 + 0.6 * 3, 2100}, {0.0015, 1}, {0.0019994, 1},
        {0.0, 0},    {-0.7f, -700}, {86400.25, 86400250},
    };
    // 0.7f is slightly below 0.7 as a double, so plain truncation would give 699; the result must
    // be 700. Yet 0.0019994 gives 1, so real fractions of a millisecond are dropped and not
    // rounded up.
    for (const auto& c : cases) EXPECT_EQ(TimeUtils::SecondsToMs(c.seconds), c.ms) << c.seconds;
}

}  // namespace
}  // namespace quell
