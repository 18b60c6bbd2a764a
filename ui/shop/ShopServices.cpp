/*
 * Holds the two services in function-local statics that the setters and getters share by
 * reference. They are created on first use, so a setter works even if called during static
 * initialisation.
 */
#include "ui/shop/ShopServices.h"

#include "ui/shop/IItemIconProvider.h"
#include "ui/shop/IPurchaseService.h"
#include "ui/shop/ItemTableIconProvider.h"

namespace quell {

namespace {

engine::Ref<IPurchaseService>& PurchaseSlot() {
    static engine::Ref<IPurchaseService> slot;
    return slot;
}

engine::Ref<IItemIconProvider>& IconSlot() {
    static engine::Ref<IItemIconProvider> slot;
    return slot;
}

}  // namespace

void ShopServices::SetPurchaseService(engine::Ref<IPurchaseService> service) {
    PurchaseSlot() = std::move(service);
}

IPurchaseService* ShopServices::purchase() {
    return PurchaseSlot().get();
}

void ShopServices::SetItemIconProvider(engine::Ref<IItemIconProvider> provider) {
    IconSlot() = std::move(provider);
}

IItemIconProvider& ShopServices::itemIcons() {
    static ItemTableIconProvider fromTable;
    // Checked on each call, so clearing the provider brings the table icons back at once.
    if (IItemIconProvider* provider = IconSlot().get()) return *provider;
    return fromTable;
}

}  // namespace quell
