/*
 * Keys layers by int id; a faulty record throws in ParseRows before any layer is added.
 */
#include "data/tables/TableUILayerDao.h"

#include "data/tables/TableJson.h"

namespace quell {

void TableUILayerDao::Deserialize(std::string_view text) {
    for (auto& row : table_json::ParseRows<TableUILayer>(text)) {
        AddIntKey(row->id, row);
        Append(std::move(row));
    }
}

}  // namespace quell
