#pragma once

#include <string_view>

#include "data/tables/TableDataBase.h"
#include "data/tables/TableItem.h"

namespace quell {

// "Tables/Item.json": item kinds by their int id.
class TableItemDao : public TableDataBase<TableItem> {
protected:
    using TableDataBase<TableItem>::Deserialize;
    void Deserialize(std::string_view text) override;
};

}  // namespace quell
