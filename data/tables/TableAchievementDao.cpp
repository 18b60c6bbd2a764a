/*
 * Loads achievement rows from text, storing each by key and in the list.
 */
#include "data/tables/TableAchievementDao.h"

#include "data/tables/TableJson.h"

namespace quell {

void TableAchievementDao::Deserialize(std::string_view text) {
    for (auto& row : table_json::ParseRows<TableAchievement>(text)) {
        // Type 2, level 3 gets key 9. Append moves row away, so this comes first.
        AddIntKey(row->level + row->achievementType * 3, row);
        Append(std::move(row));
    }
}

}  // namespace quell
