#pragma once

#include <string_view>

#include "data/tables/TableDataBase.h"
#include "data/tables/TableDot.h"

namespace quell {

// "Tables/Dot.json": analytics routing by event name.
class TableDotDao : public TableDataBase<TableDot> {
protected:
    using TableDataBase<TableDot>::Deserialize;
    void Deserialize(std::string_view text) override;
};

}  // namespace quell
