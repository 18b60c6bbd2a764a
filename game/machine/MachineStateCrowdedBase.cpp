/*
 * Narrows the round's controller to the crowded type by a runtime cast, null when it doesn't
 * match.
 */
#include "game/machine/MachineStateCrowdedBase.h"

#include "game/controllers/GameControllerCrowded.h"

namespace quell {

GameControllerCrowded* MachineStateCrowdedBase::gameController() const {
    return dynamic_cast<GameControllerCrowded*>(logic);
}

}  // namespace quell
