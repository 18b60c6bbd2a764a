#pragma once

#include "game/machine/MachineStateCollectBase.h"

namespace quell {

// The collect round is won: the win banner, then the challenges page.
class MachineStateCollectGameWin : public MachineStateCollectBase {
public:
    MachineStateCollectGameWin(EMachineState stateType, MachineFsmController& machine);

    void Enter(const std::any& userData) override;
};

}  // namespace quell
