#pragma once

#include "game/machine/MachineStateCrowdedBase.h"

namespace quell {

// The crowded round is won: the win banner, then the challenges page.
class MachineStateCrowdedGameWin : public MachineStateCrowdedBase {
public:
    MachineStateCrowdedGameWin(EMachineState stateType, MachineFsmController& machine);

    void Enter(const std::any& userData) override;
};

}  // namespace quell
