#pragma once

#include "game/machine/MachineStateChallengeGameOver.h"
#include "game/machine/MachineStateShapeChallengeBase.h"

namespace quell {

// The shape challenge's game-over: daily-challenge position 2; a given-up round records no played
// challenge.
class MachineStateShapeChallengeGameOver
    : public MachineStateChallengeGameOver<MachineStateShapeChallengeBase> {
public:
    MachineStateShapeChallengeGameOver(EMachineState stateType, MachineFsmController& machine);
};

}  // namespace quell
