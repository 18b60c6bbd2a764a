#pragma once

#include <cstdint>

#include "game/machine/BaseMachineJob.h"

namespace quell {

class SlotItem;

// The bonus of a merge into a 6: the shake after `delay`, the flight of the 100 points a second
// later (the board panel adds them when it lands).
class FullScoreFlyJob : public BaseMachineJob {
public:
    static constexpr const char* NAME = "FullScoreFly";
    static constexpr float FLY_DELAY_TIME = 1.0f;
    static constexpr float COMPLETE_DELAY_TIME = 0.5f;

    FullScoreFlyJob(float delay, SlotItem* targetItem);

    SlotItem* targetItem = nullptr;
    float delay = 0.0f;
    std::uint32_t timer = 0;

protected:
    void ExecuteJob() override;
    void CleanJob() override;

private:
    void Fly();
};

}  // namespace quell
