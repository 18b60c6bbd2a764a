#pragma once

#include <vector>

#include "game/machine/BaseMachineJob.h"

namespace quell {

class DiceItem;

// Brings the dice of a new piece into the hand and those of the next piece into the preview. It
// ends as soon as the hand holds its dice; the preview is filled right after.
class DiceFlyinJob : public BaseMachineJob {
public:
    static constexpr const char* NAME = "DiceFlyin";

    DiceFlyinJob(std::vector<int> diceNumbers, std::vector<int> nextNumbers);

    std::vector<int> diceNumbers;
    std::vector<int> nextNumbers;
    std::vector<DiceItem*> slotItems;
    std::vector<DiceItem*> nextSlotItems;

protected:
    void ExecuteJob() override;
};

}  // namespace quell
