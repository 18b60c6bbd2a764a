#pragma once

#include "game/machine/MachineStateBase.h"

namespace quell {

// The board is full: a revival while the round has one, else the game-over page.
class MachineStateOverMaxGameOver : public MachineStateBase {
public:
    MachineStateOverMaxGameOver(EMachineState stateType, MachineFsmController& machine);

    void Enter(const std::any& userData) override;

private:
    void OnRevival();
    void OnGiveUp();
};

}  // namespace quell
