/*
 * Keys each event route by its name before the move into Append empties row.
 */
#include "data/tables/TableDotDao.h"

#include "data/tables/TableJson.h"

namespace quell {

void TableDotDao::Deserialize(std::string_view text) {
    for (auto& row : table_json::ParseRows<TableDot>(text)) {
        AddTextKey(row->name, row);
        Append(std::move(row));
    }
}

}  // namespace quell
