/*
 * Narrows logic with a checked cast, so a null logic stays null.
 */
#include "game/machine/MachineStateChainBase.h"

#include "game/controllers/GameControllerNormal.h"

namespace quell {

GameControllerNormal* MachineStateChainBase::gameController() const {
    return dynamic_cast<GameControllerNormal*>(logic);
}

}  // namespace quell
