/*
 * Narrows the round's controller to the collect type by a runtime cast, null when it doesn't
 * match.
 */
#include "game/machine/MachineStateCollectBase.h"

#include "game/controllers/GameControllerCollect.h"

namespace quell {

GameControllerCollect* MachineStateCollectBase::gameController() const {
    return dynamic_cast<GameControllerCollect*>(logic);
}

}  // namespace quell
