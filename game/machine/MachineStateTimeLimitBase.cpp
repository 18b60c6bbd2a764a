/*
 * Casts logic anew on each call; a null logic gives null too, so callers must test the result.
 */
#include "game/machine/MachineStateTimeLimitBase.h"

#include "game/controllers/GameControllerTimeLimit.h"

namespace quell {

GameControllerTimeLimit* MachineStateTimeLimitBase::gameController() const {
    return dynamic_cast<GameControllerTimeLimit*>(logic);
}

}  // namespace quell
