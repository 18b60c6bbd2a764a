/*
 * Sits between the shop and the store. BuyProduct reports the press and forwards the request; the
 * result returns separately as a PURCHASE_SUCCESS event, on which OnPurchaseSuccess updates the
 * stored counters. The listener lives exactly as long as this object.
 */
#include "services/store/PaymentManager.h"

#include <fmt/core.h>

#include "core/events/EventManager.h"
#include "core/log/QLog.h"
#include "data/storage/StorageManager.h"
#include "data/tables/TableDataManager.h"
#include "data/tables/TableShop.h"
#include "services/analytics/DotFactory.h"
#include "services/analytics/DotManager.h"
#include "services/store/StorePurchase.h"

namespace quell {

PaymentManager::PaymentManager(engine::Ref<IPurchaseService> store) : store_(std::move(store)) {
    EventManager::AddEventListener(StorePurchase::PURCHASE_SUCCESS, this, &PaymentManager::OnPurchaseSuccess);
}

PaymentManager::~PaymentManager() {
    // The listener was registered with this pointer, so it must go before the object does.
    EventManager::RemoveEventListener(StorePurchase::PURCHASE_SUCCESS, this,
                                      &PaymentManager::OnPurchaseSuccess);
}

std::string PaymentManager::GetProductPrice(std::string_view productKey) {
    // The store's own price wins; the table serves only when there is no store, and an unknown key
    // then gives an empty text.
    if (IPurchaseService* store = store_.get()) return store->GetProductPrice(productKey);
    auto record = TableDataManager::GetById_S<TableShop>(productKey);
    return record ? fmt::format("${}", record->Price) : std::string();
}

void PaymentManager::BuyProduct(std::string_view productKey, std::string_view purchaseSource) {
    auto item = DotFactory::GetParam();
    item->SetString("item", "item" + std::string(productKey));
    // Reported before the store is checked, so a press counts even when there is no store to buy
    // from.
    DotManager::Dot("click_purchase", std::move(item));
    purchaseSource_ = std::string(purchaseSource);
    if (IPurchaseService* store = store_.get())
        store->BuyProduct(productKey, purchaseSource);
    else
        QLog::Error("PaymentManager: no store to buy {0} from", productKey);
}

void PaymentManager::OnPurchaseSuccess(StorePurchase purchase) {
    auto record = TableDataManager::GetById_S<TableShop>(purchase.productKey);
    if (!record) {
        QLog::Error("PaymentManager: a purchase of {0}, which the shop table does not list",
                    purchase.productKey);
        return;
    }
    StorageManager& storage = StorageManager::Instance();
    // Two purchases of product "3" at 0.99 add 2 to the count, 1.98 to the total, and 2 to each of
    // the counters "3" and "0.99".
    storage.SetShopTotalPurchaseCount(storage.GetShopTotalPurchaseCount() + 1);
    storage.SetShopTotalPurchasePrice(storage.GetShopTotalPurchasePrice() + record->Price);
    storage.SetShopIntValue(record->ProductName, storage.GetShopIntValue(record->ProductName, 0) + 1);
    // Two fixed decimals give each price one stable key: 4.9 is counted under "4.90".
    const std::string price = fmt::format("{:.2f}", record->Price);
    storage.SetShopIntValue(price, storage.GetShopIntValue(price, 0) + 1);
}

}  // namespace quell
