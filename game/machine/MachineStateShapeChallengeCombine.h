#pragma once

#include "game/machine/MachineCombineLoop.h"
#include "game/machine/MachineStateShapeChallengeBase.h"

namespace quell {

// Resolves the merges; won at the target score, lost when the board is full.
class MachineStateShapeChallengeCombine : public MachineStateShapeChallengeBase {
public:
    MachineStateShapeChallengeCombine(EMachineState stateType, MachineFsmController& machine);

    void Enter(const std::any& userData) override;

private:
    void AfterCheck();

    MachineCombineLoop loop_;
};

}  // namespace quell
