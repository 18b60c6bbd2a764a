#pragma once

#include "game/machine/MachineStateTimeLimitBase.h"

namespace quell {

// The time-limit round is won: the win banner, then the challenges page.
class MachineStateTimeLimitGameWin : public MachineStateTimeLimitBase {
public:
    MachineStateTimeLimitGameWin(EMachineState stateType, MachineFsmController& machine);

    void Enter(const std::any& userData) override;
};

}  // namespace quell
