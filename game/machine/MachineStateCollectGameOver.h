#pragma once

#include "game/machine/MachineStateCollectBase.h"

namespace quell {

// The collect round is lost: no revival, the game-over page after the grey-out.
class MachineStateCollectGameOver : public MachineStateCollectBase {
public:
    MachineStateCollectGameOver(EMachineState stateType, MachineFsmController& machine);

    void Enter(const std::any& userData) override;
};

}  // namespace quell
