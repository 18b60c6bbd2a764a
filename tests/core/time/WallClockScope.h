#pragma once

#include <cstdint>
#include <memory>

#include "engine/app/Clocks.h"

namespace quell::testing {

// Pins the current wall clock for a test and puts the previous one back afterwards.
class WallClockScope {
public:
    explicit WallClockScope(std::int64_t unixMillis = 0, int utcOffsetSeconds = 0)
        : clock_(std::make_shared<engine::FixedWallClock>(unixMillis, utcOffsetSeconds)),
          previous_(engine::IWallClock::SetCurrent(clock_)) {}
    ~WallClockScope() { engine::IWallClock::SetCurrent(previous_); }
    WallClockScope(const WallClockScope&) = delete;
    WallClockScope& operator=(const WallClockScope&) = delete;

    engine::FixedWallClock& clock() { return *clock_; }

private:
    std::shared_ptr<engine::FixedWallClock> clock_;
    std::shared_ptr<engine::IWallClock> previous_;
};

}  // namespace quell::testing
