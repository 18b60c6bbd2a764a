#pragma once

#include "game/machine/MachineStateChallengeGameOver.h"
#include "game/machine/MachineStateCrowdedBase.h"

namespace quell {

// The crowded mode's game-over: daily-challenge position 1.
class MachineStateCrowdedGameOver : public MachineStateChallengeGameOver<MachineStateCrowdedBase> {
public:
    MachineStateCrowdedGameOver(EMachineState stateType, MachineFsmController& machine);
};

}  // namespace quell
