/*
 * Maps local date-times to stored instants and back through the current wall clock.
 */
#include "data/types/StoredDateTime.h"

#include <chrono>

#include "engine/app/Clocks.h"

namespace quell {

engine::SaveDateTime ToStoredDateTime(const DateTime& local) {
    const std::int64_t millis = engine::IWallClock::Current().FromLocal(local.ToLocal());
    return engine::SaveDateTime(std::chrono::milliseconds(millis));
}

DateTime FromStoredDateTime(engine::SaveDateTime stored) {
    // Floor rounds towards the past on both sides of the epoch: 1999 microseconds give 1
    // millisecond, and -1 gives -1, not 0.
    const auto millis = std::chrono::floor<std::chrono::milliseconds>(stored).time_since_epoch().count();
    const engine::LocalDateTime local = engine::IWallClock::Current().ToLocal(millis);
    if (local.year < 1) return DateTime();
    if (local.year > 9999) return DateTime(9999, 12, 31, 23, 59, 59, 999);
    return DateTime::FromLocal(local);
}

}  // namespace quell
