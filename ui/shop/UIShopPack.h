#pragma once

#include <functional>
#include <string>
#include <vector>

#include "engine/object/Ref.h"
#include "engine/scene/Component.h"
#include "ui/shop/PurchaseButtonHook.h"

namespace engine {
class Button;
class Text;
}  // namespace engine

namespace quell {

// A pack of the shop (the starter pack, the hot-sale pack): one product with several item counts,
// its price and title, and a purchase button.
class UIShopPack : public engine::Component {
public:
    static constexpr const char* PURCHASE_SOURCE = "1";

    std::string ProductId;
    // One label per item of the pack, in the record's order.
    std::vector<engine::Ref<engine::Text>> ItemCountTexts;
    engine::Ref<engine::Button> ButtonPurchase;
    engine::Ref<engine::Text> TextPrice;
    engine::Ref<engine::Text> TextLabel;
    std::function<void(const std::string&)> _purchaseSuccessCallback;

    // Fills the pack from the shop record of `productKey` and connects its button.
    void Init(const std::string& productKey);
    void Purchase();

private:
    PurchaseButtonHook purchaseHook_;
};

}  // namespace quell
