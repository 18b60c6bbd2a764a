/*
 * Declares a job that plays a shake and then a flight for one slot item, with timers between the
 * steps.
 */
#pragma once

#include <cstdint>

#include "game/machine/BaseMachineJob.h"

namespace quell {

class SlotItem;

// The target flight of a collect merge.
class EmojiFlyJob : public BaseMachineJob {
public:
    static constexpr const char* NAME = "EmojiFlyJob";
    static constexpr float FLY_DELAY_TIME = 0.6f;
    static constexpr float COMPLETE_DELAY_TIME = 1.5f;

    explicit EmojiFlyJob(SlotItem* targetItem);

    // Borrowed: the job does not delete the item.
    SlotItem* targetItem = nullptr;
    std::uint32_t timer = 0;

protected:
    void ExecuteJob() override;
    void CleanJob() override;

private:
    void Fly();
};

}  // namespace quell
