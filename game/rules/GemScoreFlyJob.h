#pragma once

#include <cstdint>

#include "game/machine/BaseMachineJob.h"

namespace quell {

class SlotItem;

// The bonus of a merge that holds a gem: the shake at once, the flight of the 300 points a second
// later (the board panel adds them as gem score when it lands).
class GemScoreFlyJob : public BaseMachineJob {
public:
    static constexpr const char* NAME = "GemScoreFly";
    static constexpr float FLY_DELAY_TIME = 1.0f;
    static constexpr float COMPLETE_DELAY_TIME = 0.5f;

    explicit GemScoreFlyJob(SlotItem* targetItem);

    SlotItem* targetItem = nullptr;
    std::uint32_t timer = 0;

protected:
    void ExecuteJob() override;
    void CleanJob() override;

private:
    void Fly();
};

}  // namespace quell
