/*
 * Stateless helpers between the shop widgets and their two sources: Find reads the shop table,
 * while Price and Buy go to the purchase service. That service is looked up on every call, so one
 * set or replaced later is picked up.
 */
#include "ui/shop/ShopProduct.h"

#include "core/log/QLog.h"
#include "data/tables/TableDataManager.h"
#include "ui/shop/IPurchaseService.h"
#include "ui/shop/ShopServices.h"

namespace quell {

TableRow<TableShop> ShopProduct::Find(std::string_view productKey) {
    auto record = TableDataManager::GetById_S<TableShop>(productKey);
    // The empty row is still returned, so callers test it before reading fields.
    if (!record) QLog::Error("Shop: no product {0} in the shop table", productKey);
    return record;
}

std::string ShopProduct::Price(std::string_view productKey) {
    if (IPurchaseService* store = ShopServices::purchase()) return store->GetProductPrice(productKey);
    QLog::Error("Shop: no purchase service for the price of {0}", productKey);
    return {};
}

void ShopProduct::Buy(std::string_view productKey, std::string_view purchaseSource) {
    if (IPurchaseService* store = ShopServices::purchase()) {
        // Returning from here only means the purchase was started, not that it succeeded.
        store->BuyProduct(productKey, purchaseSource);
        return;
    }
    QLog::Error("Shop: no purchase service to buy {0}", productKey);
}

}  // namespace quell
