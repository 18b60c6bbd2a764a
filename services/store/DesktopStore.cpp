/*
 * Answers price and purchase requests from the shop table alone. BuyProduct looks the key up, then
 * hands the outcome to Later, which raises it as an event, so listeners learn the result from the
 * event and not from a return value.
 */
#include "services/store/DesktopStore.h"

#include <functional>
#include <utility>

#include <fmt/core.h>

#include "core/events/EventManager.h"
#include "core/log/QLog.h"
#include "data/tables/TableDataManager.h"
#include "data/tables/TableShop.h"
#include "engine/app/Application.h"
#include "services/store/StorePurchase.h"

namespace quell {

namespace {

// On the next frame, as a store's answer arrives; at once when no frame loop runs.
void Later(std::function<void()> work) {
    if (engine::Application* app = engine::Application::Current())
        app->mainThread().Post(std::move(work));
    else
        work();
}

}  // namespace

std::string DesktopStore::GetProductPrice(std::string_view productKey) {
    auto record = TableDataManager::GetById_S<TableShop>(productKey);
    if (!record) {
        QLog::Error("DesktopStore: no product {0} in the shop table", productKey);
        return {};
    }
    return fmt::format("${}", record->Price);
}

void DesktopStore::BuyProduct(std::string_view productKey, std::string_view purchaseSource) {
    // Kept before the lookup, so a purchase that fails for an unknown key also changes the source.
    purchaseSource_ = std::string(purchaseSource);
    auto record = TableDataManager::GetById_S<TableShop>(productKey);
    if (!record) {
        QLog::Error("DesktopStore: cannot buy {0}, the shop table has no such product", productKey);
        // The key is copied because the view's text may be gone by the next frame.
        Later([key = std::string(productKey)] {
            EventManager::TriggerEvent<std::string>(StorePurchase::PURCHASE_FAILED, key);
        });
        return;
    }
    // Only known products use up a number: the first purchase is "desktop-1", and a failed one in
    // between leaves no gap.
    StorePurchase purchase{record->ProductName, record->StoreProductId(), purchaseSource_,
                           "desktop-" + std::to_string(nextTransaction_++)};
    QLog::Log("DesktopStore: bought " + purchase.storeProductId);
    Later([purchase = std::move(purchase)] {
        EventManager::TriggerEvent<StorePurchase>(StorePurchase::PURCHASE_SUCCESS, purchase);
    });
}

}  // namespace quell
