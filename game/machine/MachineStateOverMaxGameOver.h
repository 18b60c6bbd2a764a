#pragma once

#include "game/machine/MachineStateBase.h"
#include "game/machine/MachineStateChallengeGameOver.h"

namespace quell {

// The over-max mode's game-over: the daily-challenge position of the over-max challenge started last.
class MachineStateOverMaxGameOver : public MachineStateChallengeGameOver<MachineStateBase> {
public:
    MachineStateOverMaxGameOver(EMachineState stateType, MachineFsmController& machine);
};

}  // namespace quell
