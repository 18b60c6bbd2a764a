#pragma once

#include <string_view>

#include "data/tables/TableAchievement.h"
#include "data/tables/TableDataBase.h"

namespace quell {

// "Tables/Achievement.json": achievement levels by level + kind * 3.
class TableAchievementDao : public TableDataBase<TableAchievement> {
protected:
    using TableDataBase<TableAchievement>::Deserialize;
    void Deserialize(std::string_view text) override;
};

}  // namespace quell
