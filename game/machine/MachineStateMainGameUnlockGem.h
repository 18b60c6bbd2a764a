#pragma once

#include "game/machine/MachineStateMainGameBase.h"

namespace quell {

// Turns a die into a gem and moves the next gem 500 points on.
class MachineStateMainGameUnlockGem : public MachineStateMainGameBase {
public:
    MachineStateMainGameUnlockGem(EMachineState stateType, MachineFsmController& machine);

    void Enter(const std::any& userData) override;
};

}  // namespace quell
