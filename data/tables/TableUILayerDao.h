#pragma once

#include <string_view>

#include "data/tables/TableDataBase.h"
#include "data/tables/TableUILayer.h"

namespace quell {

// "Tables/UILayer.json": layers by their int id.
class TableUILayerDao : public TableDataBase<TableUILayer> {
protected:
    using TableDataBase<TableUILayer>::Deserialize;
    void Deserialize(std::string_view text) override;
};

}  // namespace quell
