#pragma once

#include <cstdint>
#include <vector>

#include "game/machine/BaseMachineJob.h"

namespace quell {

class SlotItem;

// The merge animation and value change of one match; done when the dice have flown in.
class DiceCombineJob : public BaseMachineJob {
public:
    static constexpr const char* NAME = "DiceCombine";
    static constexpr float DELAY_TIME = 0.4f;

    DiceCombineJob(std::vector<SlotItem*> slotItems, SlotItem* centerSlot);

    std::vector<SlotItem*> slotItems;
    SlotItem* centerSlot = nullptr;
    std::uint32_t timer = 0;

protected:
    void ExecuteJob() override;
    void CleanJob() override;
};

}  // namespace quell
