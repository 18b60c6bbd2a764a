#pragma once

#include <string>

#include "engine/object/Ref.h"
#include "engine/scene/Component.h"
#include "ui/shop/PurchaseButtonHook.h"

namespace engine {
class Button;
class Text;
}  // namespace engine

namespace quell {

// One quantity of a booster in the shop: the count, the price, the discount badge and a purchase
// button, found by child name: "ButtonPurchase" (its label "Text" shows the price), "TextNumber"
// and "Discount/Text".
class UIShopPropItem : public engine::Component {
public:
    std::string ProductId;
    engine::Ref<engine::Button> ButtonPurchase;
    engine::Ref<engine::Text> TextPrice;
    engine::Ref<engine::Text> TextCount;

    void Init(const std::string& productKey);
    void Purchase();

private:
    PurchaseButtonHook purchaseHook_;
};

}  // namespace quell
