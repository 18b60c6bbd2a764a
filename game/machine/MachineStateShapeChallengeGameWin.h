#pragma once

#include "game/machine/MachineStateShapeChallengeBase.h"

namespace quell {

// The shape round is won: the win banner, then the challenges page. No achievement counts it.
class MachineStateShapeChallengeGameWin : public MachineStateShapeChallengeBase {
public:
    MachineStateShapeChallengeGameWin(EMachineState stateType, MachineFsmController& machine);

    void Enter(const std::any& userData) override;
};

}  // namespace quell
