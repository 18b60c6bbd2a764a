#pragma once

#include <string_view>

#include "data/tables/TableDataBase.h"
#include "data/tables/TableShop.h"

namespace quell {

// "Tables/Shop.json": store products by number and by product name.
class TableShopDao : public TableDataBase<TableShop> {
protected:
    using TableDataBase<TableShop>::Deserialize;
    void Deserialize(std::string_view text) override;
};

}  // namespace quell
