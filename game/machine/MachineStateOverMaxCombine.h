#pragma once

#include "game/machine/MachineCombineLoop.h"
#include "game/machine/MachineStateBase.h"

namespace quell {

// Resolves the merges; a merge that makes the target value wins, even on a full board.
class MachineStateOverMaxCombine : public MachineStateBase {
public:
    MachineStateOverMaxCombine(EMachineState stateType, MachineFsmController& machine);

    void Enter(const std::any& userData) override;

    bool isTargetReached = false;

private:
    void AfterCheck();

    MachineCombineLoop loop_;
};

}  // namespace quell
