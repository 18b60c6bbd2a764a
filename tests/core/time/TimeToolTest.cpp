/*
 * Checks the small date type and the calendar helpers around it. Parsing failures are read back
 * from a captured engine log, and questions about today or now are answered from a pinned wall
 * clock.
 */
#include <gtest/gtest.h>

#include <unordered_set>

#include "core/time/loom/TimeTool.h"
#include "tests/core/time/WallClockScope.h"
#include "tests/support/CapturedLog.h"

namespace quell::LoomFramework {
namespace {

TEST(TimeTool, ParseStringReadsEightDigitsAndReportsShortOrBrokenTexts) {
    quell::testing::CapturedLog log;
    auto date = TimeTool::ParseString("20240305 and more");
    ASSERT_TRUE(date.has_value());
    EXPECT_EQ(date->ToString(), "2024-3-5");
    // An empty text, seven digits, and a letter O in place of a zero: each is refused and logs one
    // error, while the good text above logs none.
    for (const char* bad : {"", "2024030", "2024O305"}) EXPECT_FALSE(TimeTool::ParseString(bad)) << bad;
    EXPECT_EQ(log.Count(engine::LogLevel::Error, "Date ParseString String Error!"), 3);
}

TEST(TimeTool, DatesCompareByYearThenMonthThenDay) {
    const Date d(2024, 3, 5);
    EXPECT_TRUE(d == Date(2024, 3, 5));
    EXPECT_TRUE(d.Equals(Date(2024, 3, 5)));
    EXPECT_TRUE(d > Date(2023, 12, 31));
    EXPECT_TRUE(d > Date(2024, 2, 29));
    EXPECT_TRUE(d < Date(2024, 3, 6));
    EXPECT_FALSE(d < d);
    EXPECT_FALSE(d > d);
    EXPECT_EQ(d.GetHashCode(), ((2024 * 397) ^ 3) * 397 ^ 5);
    // The first product, 1,191,000,000, still fits in 32 bits; the second multiplication by 397
    // overflows.
    EXPECT_EQ(Date(3000000, 12, 31).GetHashCode(), 380602179);  // wraps around in 32 bits
}

TEST(TimeTool, CalendarQuestionsFollowTheWallClock) {
    quell::testing::WallClockScope clock(1709596800'000, -5 * 3600);  // 2024-03-04 19:00 local
    EXPECT_EQ(TimeTool::GetDate(), Date(2024, 3, 4));
    EXPECT_EQ(TimeTool::GetTimeStamp(), 1709596800);
    EXPECT_TRUE(TimeTool::IsSameDay(1709596800 + 4 * 3600));
    // At five hours behind UTC, 05:00 UTC on the 5th is 00:00 local, the first second of the next
    // day.
    EXPECT_FALSE(TimeTool::IsSameDay(1709596800 + 5 * 3600));  // local midnight
    EXPECT_EQ(TimeTool::GetDays(2024, 2), 29);
    EXPECT_EQ(TimeTool::GetDays(2023, 2), 28);
    EXPECT_EQ(TimeTool::GetWeekDay(2024, 3, 5), 2);
    EXPECT_EQ(TimeTool::GetWeekDay(2024, 3), 5);  // the first was a Friday
    clock.clock().Set(1709596800'500);
    EXPECT_EQ(TimeTool::GetTimeStamp(), 1709596800);  // ties go to the even second
    clock.clock().Set(1709596801'500);
    EXPECT_EQ(TimeTool::GetTimeStamp(), 1709596802);
}

}  // namespace
}  // namespace quell::LoomFramework
