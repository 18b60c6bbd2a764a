#pragma once

#include <string_view>

#include "data/tables/TableDailyBonus.h"
#include "data/tables/TableDataBase.h"

namespace quell {

// "Tables/DailyBonus.json": wheel sectors by their int id, in wheel order.
class TableDailyBonusDao : public TableDataBase<TableDailyBonus> {
protected:
    using TableDataBase<TableDailyBonus>::Deserialize;
    void Deserialize(std::string_view text) override;
};

}  // namespace quell
