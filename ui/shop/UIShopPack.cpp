/*
 * Init stores the product key, fills the labels from the shop record and connects the button; a
 * press then buys whatever ProductId holds at that moment.
 */
#include "ui/shop/UIShopPack.h"

#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "ui/shop/ShopProduct.h"

namespace quell {

void UIShopPack::Init(const std::string& productKey) {
    ProductId = productKey;
    auto record = ShopProduct::Find(productKey);
    // An unknown key has been logged by Find; texts and button stay as they were.
    if (!record) return;
    if (engine::Text* price = TextPrice.get()) price->SetText(ShopProduct::Price(productKey));
    if (engine::Text* label = TextLabel.get()) label->SetText(record->Label);
    // A label beyond the record's items keeps its text.
    for (std::size_t i = 0; i < ItemCountTexts.size() && i < record->Items.size(); ++i)
        if (engine::Text* count = ItemCountTexts[i].get())
            count->SetText(std::to_string(record->Items[i].count));
    // Capturing this is sound because the hook is a member and disconnects in its destructor.
    purchaseHook_.Connect(ButtonPurchase.get(), [this] { Purchase(); });
}

void UIShopPack::Purchase() {
    ShopProduct::Buy(ProductId, PURCHASE_SOURCE);
}

}  // namespace quell
