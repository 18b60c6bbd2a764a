#pragma once

#include "game/machine/MachineStateChainBase.h"

namespace quell {

// The chain round is lost: no revival, the game-over page after the grey-out.
class MachineStateChainGameOver : public MachineStateChainBase {
public:
    MachineStateChainGameOver(EMachineState stateType, MachineFsmController& machine);

    void Enter(const std::any& userData) override;

private:
    void OnRestart();
};

}  // namespace quell
