#pragma once

#include <string>
#include <tuple>

#include "data/tables/TableField.h"
#include "data/tables/TableRecord.h"

namespace quell {

// An item kind of "Tables/Item.json", found by its id: 1 undo, 2 hammer, 3 magnet, 4 diamond,
// 5 next dice.
struct TableItem : TableRecord<TableItem> {
    int id = 0;
    std::string name;  // also the node name of the item's title on the free-booster page
    std::string desc;
    std::string icon;  // a sprite of the atlas "Item"

    static constexpr auto Fields() {
        return std::tuple{TableField{"id", &TableItem::id}, TableField{"name", &TableItem::name},
                          TableField{"desc", &TableItem::desc}, TableField{"icon", &TableItem::icon}};
    }
};

}  // namespace quell
