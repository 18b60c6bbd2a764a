#pragma once

#include <string>
#include <string_view>
#include <tuple>
#include <vector>

#include "data/tables/ItemPair.h"
#include "data/tables/TableField.h"
#include "data/tables/TableRecord.h"

namespace quell {

// A store product, "Tables/Shop.json", found by its number and by its product name.
struct TableShop : TableRecord<TableShop> {
    // The package identifier every store product identifier starts with.
    static constexpr std::string_view PRODUCT_ID_PREFIX = "com.pipforge.quellbrook.puzzle";

    int ID = 0;
    std::string ProductName;  // the store identifier without the package prefix
    int ProductType = 0;      // the store's product type code
    std::vector<ItemPair> Items;
    float Price = 0;  // US dollars, for purchase statistics
    std::string Label;
    std::string Comment;  // carried in the file, not used

    // The full store identifier: the package prefix followed by the product name.
    std::string StoreProductId() const { return std::string(PRODUCT_ID_PREFIX) + ProductName; }

    static constexpr auto Fields() {
        return std::tuple{TableField{"ID", &TableShop::ID},
                          TableField{"ProductName", &TableShop::ProductName},
                          TableField{"ProductType", &TableShop::ProductType},
                          TableField{"Items", &TableShop::Items},
                          TableField{"Price", &TableShop::Price},
                          TableField{"Label", &TableShop::Label},
                          TableField{"Comment", &TableShop::Comment}};
    }
};

}  // namespace quell
