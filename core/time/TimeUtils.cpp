/*
 * Converts between local calendar date-times and Unix seconds through the current wall clock,
 * which counts in milliseconds, and turns durations into short text or whole milliseconds. Towards
 * a stamp, the sub-second ticks are split off and rounded by hand; from a stamp, the value is
 * clamped before scaling and the resulting year is checked afterwards.
 */
#include "core/time/TimeUtils.h"

#include <algorithm>
#include <cmath>

#include "core/log/QLog.h"
#include "engine/app/Clocks.h"

namespace quell {

namespace {

// Far enough outside the calendar that any zone offset still lands outside it, small enough that
// milliseconds do not overflow.
constexpr std::int64_t kStampLimit = 400'000'000'000;

}  // namespace

std::int64_t TimeUtils::GetTimeStamp(const DateTime& dt) {
    const std::int64_t rest = dt.Ticks() % TimeSpan::TicksPerSecond;  // ticks are never negative
    engine::LocalDateTime whole = dt.AddTicks(-rest).ToLocal();
    std::int64_t seconds = engine::IWallClock::Current().FromLocal(whole) / 1000;
    constexpr std::int64_t half = TimeSpan::TicksPerSecond / 2;
    // The fraction was cut off before the zone conversion, so it is rounded in here: 10.5 s gives
    // 10 and 11.5 s gives 12.
    if (rest > half || (rest == half && seconds % 2 != 0)) ++seconds;
    return seconds;
}

DateTime TimeUtils::GetDateTime(std::int64_t timeStamp) {
    // Clamping must precede the multiplication by 1000, which could overflow for an extreme stamp.
    const std::int64_t clamped = std::clamp(timeStamp, -kStampLimit, kStampLimit);
    engine::LocalDateTime local = engine::IWallClock::Current().ToLocal(clamped * 1000);
    if (local.year < 1 || local.year > 9999) {
        QLog::Error("TimeUtils.GetDateTime: time stamp {0} lies outside the calendar",
                    std::to_string(timeStamp));
        return local.year < 1 ? DateTime() : DateTime(9999, 12, 31, 23, 59, 59, 999);
    }
    return DateTime::FromLocal(local);
}

DateTime TimeUtils::GetDayStartDateTime(const DateTime& dateTime) {
    return dateTime.Date();
}

std::string TimeUtils::HoursDecs(std::int64_t t) {
    const std::int64_t s = t / 1000;
    if (s >= 86400) {
        std::string text = std::to_string(s / 86400);
        const std::int64_t rest = s % 86400;
        if (rest >= 3600) text += " " + std::to_string(rest / 3600);
        return text;
    }
    if (s >= 3600) return std::to_string(s / 3600);
    return {};
}

std::int64_t TimeUtils::SecondsToMs(double seconds) {
    return std::llround(seconds * 1e6) / 1000;
}

}  // namespace quell
