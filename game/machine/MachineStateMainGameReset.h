#pragma once

#include "game/machine/MachineStateMainGameBase.h"

namespace quell {

// Clears the board, then starts the round again.
class MachineStateMainGameReset : public MachineStateMainGameBase {
public:
    MachineStateMainGameReset(EMachineState stateType, MachineFsmController& machine);

    void Enter(const std::any& userData) override;
};

}  // namespace quell
