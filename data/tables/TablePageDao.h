#pragma once

#include <string_view>

#include "data/tables/TableDataBase.h"
#include "data/tables/TablePage.h"

namespace quell {

// "Tables/Page.json": pages by their text id.
class TablePageDao : public TableDataBase<TablePage> {
protected:
    using TableDataBase<TablePage>::Deserialize;
    void Deserialize(std::string_view text) override;
};

}  // namespace quell
