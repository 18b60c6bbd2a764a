#pragma once

#include <string>
#include <tuple>
#include <vector>

#include "data/tables/ItemPair.h"
#include "data/tables/TableField.h"
#include "data/tables/TableRecord.h"

namespace quell {

// One level of one achievement kind, "Tables/Achievement.json", found by
// level + achievementType * 3 (1 to 18 for the six kinds of three levels).
struct TableAchievement : TableRecord<TableAchievement> {
    int achievementType = 0;  // 0 spins, 1 merges, 2 merges of sixes, 3 boosters used, 4 challenges, 5 rounds
    int level = 0;            // 1 to 3
    std::string completedText;
    std::vector<ItemPair> awards;
    std::string desc;
    int target = 0;  // the count that completes the level

    static constexpr auto Fields() {
        return std::tuple{TableField{"achievementType", &TableAchievement::achievementType},
                          TableField{"level", &TableAchievement::level},
                          TableField{"completedText", &TableAchievement::completedText},
                          TableField{"awards", &TableAchievement::awards},
                          TableField{"desc", &TableAchievement::desc},
                          TableField{"target", &TableAchievement::target}};
    }
};

}  // namespace quell
