/*
 * Supplies monotonic seconds for the frame loop and converts between Unix time and local calendar
 * dates. ToLocal and FromLocal combine the day-number arithmetic with the zone offset that the
 * concrete clock reports. The current wall clock is one shared pointer behind a mutex, replaceable
 * through SetCurrent.
 */
#include "engine/app/Clocks.h"

#include <chrono>
#include <ctime>
#include <mutex>

namespace engine {

double SystemFrameClock::NowSeconds() {
    using namespace std::chrono;
    // Set on the first call and shared by all instances, so readings start near zero.
    static const steady_clock::time_point start = steady_clock::now();
    return duration<double>(steady_clock::now() - start).count();
}

// Counts days from 1970-01-01. Years are taken to begin in March, which puts the leap day last.
// For 1970-01-01 the year becomes 1969, era 4, yoe 369, doy 306 and doe 135080; 584388 + 135080 -
// 719468 = 0.
std::int64_t DaysFromCivil(int y, int m, int d) {
    y -= m <= 2;
    const std::int64_t era = (y >= 0 ? y : y - 399) / 400;
    const unsigned yoe = static_cast<unsigned>(y - era * 400);
    const unsigned doy = static_cast<unsigned>((153 * (m + (m > 2 ? -3 : 9)) + 2) / 5 + d - 1);
    const unsigned doe = yoe * 365 + yoe / 4 - yoe / 100 + doy;
    return era * 146097 + static_cast<std::int64_t>(doe) - 719468;
}

void CivilFromDays(std::int64_t z, int& year, int& month, int& day) {
    z += 719468;
    const std::int64_t era = (z >= 0 ? z : z - 146096) / 146097;
    const unsigned doe = static_cast<unsigned>(z - era * 146097);
    // Takes out the leap days before dividing. On the last day of an era, 146096, this gives
    // 145999 / 365 = 399, where plain division would give 400.
    const unsigned yoe = (doe - doe / 1460 + doe / 36524 - doe / 146096) / 365;
    const std::int64_t y = static_cast<std::int64_t>(yoe) + era * 400;
    const unsigned doy = doe - (365 * yoe + yoe / 4 - yoe / 100);
    const unsigned mp = (5 * doy + 2) / 153;
    day = static_cast<int>(doy - (153 * mp + 2) / 5 + 1);
    month = static_cast<int>(mp < 10 ? mp + 3 : mp - 9);
    // January and February were counted with the previous March-based year, so they move on by
    // one.
    year = static_cast<int>(y + (month <= 2));
}

namespace {

// Plain division rounds toward zero; this rounds down, so -1 ms falls in second -1 and in the day
// before the epoch.
std::int64_t FloorDiv(std::int64_t a, std::int64_t b) {
    return a / b - ((a % b != 0) && ((a < 0) != (b < 0)));
}

}  // namespace

LocalDateTime IWallClock::ToLocal(std::int64_t unixMillis) const {
    std::int64_t seconds = FloorDiv(unixMillis, 1000);
    std::int64_t localMillis = unixMillis + static_cast<std::int64_t>(UtcOffsetSeconds(seconds)) * 1000;
    std::int64_t days = FloorDiv(localMillis, 86400000);
    std::int64_t msOfDay = localMillis - days * 86400000;
    LocalDateTime t;
    CivilFromDays(days, t.year, t.month, t.day);
    t.hour = static_cast<int>(msOfDay / 3600000);
    t.minute = static_cast<int>(msOfDay / 60000 % 60);
    t.second = static_cast<int>(msOfDay / 1000 % 60);
    t.millisecond = static_cast<int>(msOfDay % 1000);
    // days % 7 can be as low as -6; adding 11, which is 4 + 7, keeps the sum positive and maps day
    // 0 to 4.
    t.dayOfWeek = static_cast<int>(((days % 7) + 11) % 7);  // 1970-01-01 was a Thursday
    return t;
}

std::int64_t IWallClock::FromLocal(const LocalDateTime& t) const {
    std::int64_t localSeconds =
        DaysFromCivil(t.year, t.month, t.day) * 86400 + t.hour * 3600 + t.minute * 60 + t.second;
    // The offset depends on the instant; two passes settle it across a daylight-saving edge.
    std::int64_t guess = localSeconds - UtcOffsetSeconds(localSeconds);
    // Say the offset goes from 3600 to 7200 at instant 100000. Local 101800 first gives 101800 -
    // 7200 = 94600; the offset there is 3600, so the result is 98200.
    guess = localSeconds - UtcOffsetSeconds(guess);
    return guess * 1000 + t.millisecond;
}

std::int64_t SystemWallClock::UnixMillis() const {
    using namespace std::chrono;
    return duration_cast<milliseconds>(system_clock::now().time_since_epoch()).count();
}

int SystemWallClock::UtcOffsetSeconds(std::int64_t unixSeconds) const {
    std::time_t t = static_cast<std::time_t>(unixSeconds);
    std::tm local{};
    localtime_r(&t, &local);
    return static_cast<int>(local.tm_gmtoff);
}

namespace {

std::mutex g_clockMutex;

std::shared_ptr<IWallClock>& CurrentClock() {
    static std::shared_ptr<IWallClock> clock = std::make_shared<SystemWallClock>();
    return clock;
}

}  // namespace

// The lock covers only the lookup. The returned reference does not keep the clock alive, so
// whoever replaces it must hold on to the pointer SetCurrent returns while references are in use.
IWallClock& IWallClock::Current() {
    std::lock_guard lock(g_clockMutex);
    return *CurrentClock();
}

std::shared_ptr<IWallClock> IWallClock::SetCurrent(std::shared_ptr<IWallClock> clock) {
    std::lock_guard lock(g_clockMutex);
    auto previous = CurrentClock();
    CurrentClock() = clock ? std::move(clock) : std::make_shared<SystemWallClock>();
    return previous;
}

}  // namespace engine
