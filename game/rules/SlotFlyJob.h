#pragma once

#include <cstdint>
#include <string>

#include "game/machine/BaseMachineJob.h"

namespace quell {

class BaseGameController;
class SlotItem;

// A flight from a merged slot: after `delay` the shake at the slot, `flyDelay` later the flight,
// `completeDelay` after that success. The bonus and target flights differ only in these numbers and
// in the two effects they play.
class SlotFlyJob : public BaseMachineJob {
public:
    using Effect = void (*)(BaseGameController& controller, SlotItem* slot);
    struct Steps {
        float flyDelay = 0.0f;
        float completeDelay = 0.0f;
        Effect shake = nullptr;
        Effect fly = nullptr;
    };

    SlotFlyJob(std::string name, SlotItem* targetItem, float delay, Steps steps);

    SlotItem* targetItem = nullptr;
    float delay = 0.0f;
    std::uint32_t timer = 0;

protected:
    void ExecuteJob() override;
    void CleanJob() override;

private:
    void Shake();
    void Fly();
    void Play(Effect effect);

    Steps steps_;
};

// The bonus of a merge into a 6: the flight of the 100 points (the board panel adds them when it
// lands).
class FullScoreFlyJob : public SlotFlyJob {
public:
    static constexpr const char* NAME = "FullScoreFly";
    static constexpr float FLY_DELAY_TIME = 1.0f;
    static constexpr float COMPLETE_DELAY_TIME = 0.5f;

    FullScoreFlyJob(float delay, SlotItem* targetItem);
};

// The bonus of a merge that holds a gem: the flight of the 300 points (the board panel adds them as
// gem score when it lands).
class GemScoreFlyJob : public SlotFlyJob {
public:
    static constexpr const char* NAME = "GemScoreFly";
    static constexpr float FLY_DELAY_TIME = 1.0f;
    static constexpr float COMPLETE_DELAY_TIME = 0.5f;

    explicit GemScoreFlyJob(SlotItem* targetItem);
};

// The target flight of a collect merge.
class EmojiFlyJob : public SlotFlyJob {
public:
    static constexpr const char* NAME = "EmojiFlyJob";
    static constexpr float FLY_DELAY_TIME = 0.6f;
    static constexpr float COMPLETE_DELAY_TIME = 1.5f;

    explicit EmojiFlyJob(SlotItem* targetItem);
};

}  // namespace quell
