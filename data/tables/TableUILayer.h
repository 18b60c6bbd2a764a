#pragma once

#include <string>
#include <tuple>

#include "data/tables/TableField.h"
#include "data/tables/TableRecord.h"

namespace quell {

// A drawing layer of "Tables/UILayer.json", found by its id.
struct TableUILayer : TableRecord<TableUILayer> {
    int id = 0;
    std::string name;   // the layer named "GT_HeadBoard" goes under the head-board root
    int layer = 0;      // stacking position; layers are built in ascending order of it
    int thickness = 0;  // sorting orders the layer reserves

    static constexpr auto Fields() {
        return std::tuple{TableField{"id", &TableUILayer::id}, TableField{"name", &TableUILayer::name},
                          TableField{"layer", &TableUILayer::layer},
                          TableField{"thickness", &TableUILayer::thickness}};
    }
};

}  // namespace quell
