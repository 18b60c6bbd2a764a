/*
 * Keys notification texts by id; the whole text is parsed before the first row is added.
 */
#include "data/tables/TableNotificationDao.h"

#include "data/tables/TableJson.h"

namespace quell {

void TableNotificationDao::Deserialize(std::string_view text) {
    for (auto& row : table_json::ParseRows<TableNotification>(text)) {
        AddTextKey(row->id, row);
        Append(std::move(row));
    }
}

}  // namespace quell
