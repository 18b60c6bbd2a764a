/*
 * Gives every difficulty row two keys, so id 7 is found as the int 7 and as the text "7".
 */
#include "data/tables/TableRoundDifficultyDao.h"

#include <string>

#include "data/tables/TableJson.h"

namespace quell {

void TableRoundDifficultyDao::Deserialize(std::string_view text) {
    for (auto& row : table_json::ParseRows<TableRoundDifficulty>(text)) {
        AddTextKey(std::to_string(row->id), row);
        AddIntKey(row->id, row);
        Append(std::move(row));
    }
}

}  // namespace quell
