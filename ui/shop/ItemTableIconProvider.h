#pragma once

#include <memory>

#include "engine/object/Object.h"
#include "ui/shop/IItemIconProvider.h"

namespace quell {

// Item icons as the item table names them: the row's `icon` sprite of the atlas "Item".
class ItemTableIconProvider : public engine::Object, public IItemIconProvider {
public:
    static constexpr const char* ATLAS = "Item";

    std::shared_ptr<const engine::Sprite> GetItemIcon(int itemId) override;
};

}  // namespace quell
