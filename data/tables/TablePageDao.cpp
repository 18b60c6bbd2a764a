/*
 * Keys each page by its id while row is still set, since the move empties it.
 */
#include "data/tables/TablePageDao.h"

#include "data/tables/TableJson.h"

namespace quell {

void TablePageDao::Deserialize(std::string_view text) {
    for (auto& row : table_json::ParseRows<TablePage>(text)) {
        AddTextKey(row->id, row);
        Append(std::move(row));
    }
}

}  // namespace quell
