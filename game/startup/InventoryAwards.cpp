/*
 * Passes each award, type and count unchanged, to the ItemsManager singleton.
 */
#include "game/startup/InventoryAwards.h"

#include "game/controllers/ItemsManager.h"

namespace quell {

void InventoryAwards::AddProp(EPropType type, int count) {
    ItemsManager::Instance().AddProp(type, count);
}

}  // namespace quell
