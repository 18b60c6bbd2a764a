#pragma once

#include <string>
#include <string_view>

#include "data/tables/TableShop.h"
#include "data/tables/TableTypes.h"

namespace quell {

// What the shop widgets ask about a product key: its shop record, its price and the purchase.
class ShopProduct {
public:
    // None, with an error line, for a key the shop table lacks.
    static TableRow<TableShop> Find(std::string_view productKey);
    // Empty, with an error line, without a purchase service.
    static std::string Price(std::string_view productKey);
    static void Buy(std::string_view productKey, std::string_view purchaseSource);
};

}  // namespace quell
