/*
 * Finds an icon in two lookups: the id gives the row of the item table, and the row's icon name
 * gives the sprite in the atlas.
 */
#include "ui/shop/ItemTableIconProvider.h"

#include <string>

#include "core/assets/AtlasManager.h"
#include "core/log/QLog.h"
#include "data/tables/TableDataManager.h"
#include "data/tables/TableItem.h"
#include "engine/resources/Sprite.h"

namespace quell {

std::shared_ptr<const engine::Sprite> ItemTableIconProvider::GetItemIcon(int itemId) {
    auto item = TableDataManager::GetById_S<TableItem>(itemId);
    // Null here lets a caller carry on without a picture, so the result needs a check.
    if (!item) {
        QLog::Error("GetItemIcon: no item " + std::to_string(itemId) + " in the item table");
        return nullptr;
    }
    return AtlasManager::Instance().GetSprite(ATLAS, item->icon);
}

}  // namespace quell
