/*
 * Enters each product under its number and its name, both before the move leaves row null.
 */
#include "data/tables/TableShopDao.h"

#include "data/tables/TableJson.h"

namespace quell {

void TableShopDao::Deserialize(std::string_view text) {
    for (auto& row : table_json::ParseRows<TableShop>(text)) {
        AddIntKey(row->ID, row);
        AddTextKey(row->ProductName, row);
        Append(std::move(row));
    }
}

}  // namespace quell
