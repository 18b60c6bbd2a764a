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

struct TableShop;

// An offer card: one product shown as a single item ("IconBoard") or as a bundle ("IconBoard2",
// whose "Icons" children are named by product key and whose "Numbers" children show one item
// each), with its badge, its price and a purchase button.
class UISpecialOfferItem : public engine::Component {
public:
    std::string ProductId;
    engine::Ref<engine::Text> TextPrice;
    engine::Ref<engine::Button> ButtonPurchase;

    void OnRefresh(const std::string& productKey);
    void Purchase();

    void Awake() override;

private:
    void ShowSingle(const TableShop& record);
    void ShowBundle(const TableShop& record, const std::string& productKey);

    PurchaseButtonHook purchaseHook_;
};

}  // namespace quell
