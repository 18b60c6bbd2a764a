/*
 * Loads wheel sectors from text, storing each by id and in the list.
 */
#include "data/tables/TableDailyBonusDao.h"

#include "data/tables/TableJson.h"

namespace quell {

void TableDailyBonusDao::Deserialize(std::string_view text) {
    for (auto& row : table_json::ParseRows<TableDailyBonus>(text)) {
        // Must precede Append, which moves row away; a repeated id throws.
        AddIntKey(row->id, row);
        Append(std::move(row));
    }
}

}  // namespace quell
