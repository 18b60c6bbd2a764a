/*
 * Narrows the round's controller to the main-mode type, null when it doesn't match.
 */
#include "game/machine/MachineStateMainGameBase.h"

#include "game/controllers/GameControllerNormal.h"

namespace quell {

GameControllerNormal* MachineStateMainGameBase::gameController() const {
    return dynamic_cast<GameControllerNormal*>(logic);
}

}  // namespace quell
