#pragma once

#include "game/machine/MachineStateBase.h"

namespace quell {

// The over-max round is won: the win banner, then the challenges page.
class MachineStateOverMaxGameWin : public MachineStateBase {
public:
    MachineStateOverMaxGameWin(EMachineState stateType, MachineFsmController& machine);

    void Enter(const std::any& userData) override;
};

}  // namespace quell
