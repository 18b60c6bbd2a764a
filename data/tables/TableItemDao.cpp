/*
 * Enters item rows under their int id, then hands them to Append in file order.
 */
#include "data/tables/TableItemDao.h"

#include "data/tables/TableJson.h"

namespace quell {

void TableItemDao::Deserialize(std::string_view text) {
    for (auto& row : table_json::ParseRows<TableItem>(text)) {
        AddIntKey(row->id, row);
        Append(std::move(row));
    }
}

}  // namespace quell
