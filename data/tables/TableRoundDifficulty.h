#pragma once

#include <tuple>
#include <vector>

#include "data/tables/TableField.h"
#include "data/tables/TableRecord.h"

namespace quell {

// A row of a difficulty group's "Tables/RoundDifficulty{group}.json", found by its id as an int
// and as decimal text.
struct TableRoundDifficulty : TableRecord<TableRoundDifficulty> {
    int id = 0;
    std::vector<int> easyLevels;  // candidate easy levels; one is drawn
    int round = 0;                // main-game rounds played from which the row applies

    static constexpr auto Fields() {
        return std::tuple{TableField{"id", &TableRoundDifficulty::id},
                          TableField{"easyLevels", &TableRoundDifficulty::easyLevels},
                          TableField{"round", &TableRoundDifficulty::round}};
    }
};

}  // namespace quell
