/*
 * Configures the shared challenge game-over template with a position callback returning 1, and
 * overrides nothing else.
 */
#include "game/machine/MachineStateCrowdedGameOver.h"

namespace quell {

MachineStateCrowdedGameOver::MachineStateCrowdedGameOver(EMachineState stateType,
                                                         MachineFsmController& machine)
    : MachineStateChallengeGameOver(stateType, machine, {[] { return 1; }, true}) {}

}  // namespace quell
