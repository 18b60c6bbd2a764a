#pragma once

#include "core/manager/ManagerLogic.h"

namespace quell {

// Registers the game's managers in their fixed order, each with its weight. Does not initialise
// them.
void RegisterGameManagers(ManagerLogic& logic);

}  // namespace quell
