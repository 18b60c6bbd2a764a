/*
 * Fills one shop entry from a product key and wires its button. Init looks the children up by
 * path, stores the key, then writes price, count and badge from the product record. A later click
 * runs Purchase, which buys the key stored at that moment.
 */
#include "ui/shop/UIShopPropItem.h"

#include "core/log/QLog.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "ui/shop/ShopProduct.h"

namespace quell {

namespace {

// A missing object and a missing component are logged alike and give an empty Ref, so callers test
// get() before use.
template <class T>
engine::Ref<T> Child(const engine::GameObject& root, std::string_view path) {
    engine::GameObject* go = root.Find(path);
    T* found = go ? go->GetComponent<T>() : nullptr;
    if (!found) QLog::Error("UIShopPropItem: " + root.name() + " has no " + std::string(path));
    return engine::Ref<T>(found);
}

}  // namespace

void UIShopPropItem::Init(const std::string& productKey) {
    ButtonPurchase = Child<engine::Button>(gameObject(), "ButtonPurchase");
    TextPrice = Child<engine::Text>(gameObject(), "ButtonPurchase/Text");
    TextCount = Child<engine::Text>(gameObject(), "TextNumber");
    ProductId = productKey;
    auto record = ShopProduct::Find(productKey);
    // For an unknown key the texts keep what they showed and this call connects no click handler.
    if (!record) return;
    if (engine::Text* price = TextPrice.get()) price->SetText(ShopProduct::Price(productKey));
    if (engine::Text* count = TextCount.get(); count && !record->Items.empty())
        count->SetText(std::to_string(record->Items.front().count));
    purchaseHook_.Connect(ButtonPurchase.get(), [this] { Purchase(); });
    if (engine::Text* badge = Child<engine::Text>(gameObject(), "Discount/Text").get())
        badge->SetText(record->Label);
}

void UIShopPropItem::Purchase() {
    ShopProduct::Buy(ProductId, "");
}

}  // namespace quell
