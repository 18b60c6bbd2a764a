#pragma once

#include <vector>

#include "game/machine/MachineStateMainGameBase.h"

namespace quell {

class DiceCombineMasterJob;
class DiceItem;

// Resolves the merges of a placement or a booster one match at a time, then picks the next
// state. The user data is the force-line flag: a booster has already set up the match.
class MachineStateMainGameCombine : public MachineStateMainGameBase {
public:
    MachineStateMainGameCombine(EMachineState stateType, MachineFsmController& machine);

    void Enter(const std::any& userData) override;

    // The preview dealt again when its pair no longer fits.
    std::vector<DiceItem*> nextSlotItems;

private:
    void Check(bool forceLine);
    void OnMergeFinished(const DiceCombineMasterJob& job);
    void AfterCheck();
    void GoToNextState(bool scoreReached, bool gemReached);
};

}  // namespace quell
