#pragma once

#include "game/machine/MachineStateChainBase.h"

namespace quell {

// The chain round is won: the win banner, then the challenges page.
class MachineStateChainGameWin : public MachineStateChainBase {
public:
    MachineStateChainGameWin(EMachineState stateType, MachineFsmController& machine);

    void Enter(const std::any& userData) override;
};

}  // namespace quell
