#pragma once

#include "game/machine/MachineStateMainGameBase.h"

namespace quell {

// The board is full: the revival page while revivals are left, otherwise the grey-out and the
// game-over page.
class MachineStateMainGameGameOver : public MachineStateMainGameBase {
public:
    MachineStateMainGameGameOver(EMachineState stateType, MachineFsmController& machine);

    void Enter(const std::any& userData) override;

    // Score targets reached this round.
    int level = 0;

private:
    void OnRevival();
    void OnGiveUp();
    void OnConfirm();
    void OnChallenge();
};

}  // namespace quell
