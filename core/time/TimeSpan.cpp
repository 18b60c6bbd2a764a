/*
 * Turns fractional amounts of a unit into tick counts through one shared helper.
 */
#include "core/time/TimeSpan.h"

#include <cmath>

namespace quell {

namespace {

TimeSpan FromUnits(double value, std::int64_t ticksPerUnit) {
    // Multiplies before rounding, so fractions of a unit survive: 1.5 milliseconds become 15000
    // ticks. Halves of a tick round away from zero.
    return TimeSpan(static_cast<std::int64_t>(std::llround(value * static_cast<double>(ticksPerUnit))));
}

}  // namespace

TimeSpan TimeSpan::FromDays(double days) {
    return FromUnits(days, TicksPerDay);
}
TimeSpan TimeSpan::FromHours(double hours) {
    return FromUnits(hours, TicksPerHour);
}
TimeSpan TimeSpan::FromSeconds(double seconds) {
    return FromUnits(seconds, TicksPerSecond);
}
TimeSpan TimeSpan::FromMilliseconds(double milliseconds) {
    return FromUnits(milliseconds, TicksPerMillisecond);
}

}  // namespace quell
