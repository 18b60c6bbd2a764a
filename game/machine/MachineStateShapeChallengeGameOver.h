#pragma once

#include "game/machine/MachineStateShapeChallengeBase.h"

namespace quell {

// The board is full: a revival while the round has one, else the game-over page.
class MachineStateShapeChallengeGameOver : public MachineStateShapeChallengeBase {
public:
    MachineStateShapeChallengeGameOver(EMachineState stateType, MachineFsmController& machine);

    void Enter(const std::any& userData) override;

private:
    void OnRevival();
    void OnGiveUp();
};

}  // namespace quell
