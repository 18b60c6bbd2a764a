#pragma once

#include <tuple>
#include <vector>

#include "data/tables/ItemPair.h"
#include "data/tables/TableField.h"
#include "data/tables/TableRecord.h"

namespace quell {

// A sector of the daily wheel, "Tables/DailyBonus.json"; row i of the file is sector i.
struct TableDailyBonus : TableRecord<TableDailyBonus> {
    int id = 0;
    std::vector<ItemPair> items;  // what the sector grants
    int probability = 0;          // relative weight when the wheel draws its result

    static constexpr auto Fields() {
        return std::tuple{TableField{"id", &TableDailyBonus::id},
                          TableField{"items", &TableDailyBonus::items},
                          TableField{"probability", &TableDailyBonus::probability}};
    }
};

}  // namespace quell
