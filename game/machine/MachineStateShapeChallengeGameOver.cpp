/*
 * Sets up the shared challenge game-over with a fixed position, so no current index has to be
 * looked up.
 */
#include "game/machine/MachineStateShapeChallengeGameOver.h"

namespace quell {

MachineStateShapeChallengeGameOver::MachineStateShapeChallengeGameOver(EMachineState stateType,
                                                                       MachineFsmController& machine)
    : MachineStateChallengeGameOver(stateType, machine, {[] { return 2; }, false}) {}

}  // namespace quell
