#pragma once

#include <cstdint>
#include <string>

#include "core/time/DateTime.h"

namespace quell {

// Conversions between local date-times and Unix time stamps, through the zone of the current wall
// clock (engine::IWallClock::Current()), so that a stamp and its date-time name the same instant
// wherever the device is.
class TimeUtils {
public:
    // The Unix seconds of the local date-time, rounded to the nearest second (ties to even). The
    // never-set date gives a large negative stamp.
    static std::int64_t GetTimeStamp(const DateTime& dt);
    // The local date-time of Unix seconds. A stamp beyond the calendar's years 1 to 9999 gives the
    // nearest end of it, with an error line.
    static DateTime GetDateTime(std::int64_t timeStamp);
    // The same calendar day at 00:00:00.
    static DateTime GetDayStartDateTime(const DateTime& dateTime);
    // Whole days and hours of `t` milliseconds, numbers only: "1 1" for 25 hours, "1" for a day or
    // for an hour, "" under an hour.
    static std::string HoursDecs(std::int64_t t);
    // Whole milliseconds of `seconds`, truncated toward zero after rounding to the nearest
    // microsecond, so that a float's representation error does not cost a millisecond
    // (0.7 gives 700, 0.0015 gives 1).
    static std::int64_t SecondsToMs(double seconds);
};

}  // namespace quell
