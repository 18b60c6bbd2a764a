/*
 * Casts logic anew on each call; a null logic gives null too, so callers must test the result.
 */
#include "game/machine/MachineStateShapeChallengeBase.h"

#include "game/controllers/GameControllerShape.h"

namespace quell {

GameControllerShape* MachineStateShapeChallengeBase::gameController() const {
    return dynamic_cast<GameControllerShape*>(logic);
}

}  // namespace quell
