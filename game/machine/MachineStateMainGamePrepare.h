#pragma once

#include "game/machine/MachineStateMainGameBase.h"

namespace quell {

// Deals the next piece into the hand, then waits for the player. The user data is the restored
// flag: a restored hand and preview are kept.
class MachineStateMainGamePrepare : public MachineStateMainGameBase {
public:
    MachineStateMainGamePrepare(EMachineState stateType, MachineFsmController& machine);

    void Enter(const std::any& userData) override;

    // The restored flag received on entry.
    bool isReset = false;

private:
    void HandDices();
};

}  // namespace quell
