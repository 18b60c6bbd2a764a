#pragma once

#include "game/machine/MachineStateTimeLimitBase.h"

namespace quell {

// The time is up or the board is full: no revival, the game-over page after the grey-out.
class MachineStateTimeLimitGameOver : public MachineStateTimeLimitBase {
public:
    MachineStateTimeLimitGameOver(EMachineState stateType, MachineFsmController& machine);

    void Enter(const std::any& userData) override;
};

}  // namespace quell
