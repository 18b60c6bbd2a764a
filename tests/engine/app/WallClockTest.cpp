#include <gtest/gtest.h>

#include <cstdlib>
#include <ctime>

#include "engine/app/Clocks.h"

namespace engine {
namespace {

TEST(WallClock, LocalDateTimeRoundTripsInFixedZones) {
    struct Case {
        std::int64_t millis;
        int offset;
        LocalDateTime local;
    };
    const Case cases[] = {
        {0, 0, {1970, 1, 1, 0, 0, 0, 0, 4}},
        {0, 8 * 3600, {1970, 1, 1, 8, 0, 0, 0, 4}},
        {1767139199999, 8 * 3600, {2025, 12, 31, 7, 59, 59, 999, 3}},
        {1767139199999, -5 * 3600, {2025, 12, 30, 18, 59, 59, 999, 2}},
        {-1, 0, {1969, 12, 31, 23, 59, 59, 999, 3}},
    };
    for (const auto& c : cases) {
        FixedWallClock clock(c.millis, c.offset);
        EXPECT_EQ(clock.Now(), c.local) << c.millis << " @ " << c.offset;
        EXPECT_EQ(clock.FromLocal(c.local), c.millis);
    }
}

TEST(WallClock, SystemClockHonoursTz) {
    const char* old = std::getenv("TZ");
    std::string saved = old ? old : "";
    setenv("TZ", "Asia/Shanghai", 1);
    tzset();
    SystemWallClock clock;
    EXPECT_EQ(clock.UtcOffsetSeconds(1767139200), 8 * 3600);
    setenv("TZ", "UTC", 1);
    tzset();
    EXPECT_EQ(clock.UtcOffsetSeconds(1767139200), 0);
    if (old)
        setenv("TZ", saved.c_str(), 1);
    else
        unsetenv("TZ");
    tzset();
}

}  // namespace
}  // namespace engine
