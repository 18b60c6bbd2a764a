#pragma once

#include <any>
#include "data/types/EPropType.h"
#include "engine/object/Ref.h"
#include "ui/framework/UIViewBase.h"
#include "ui/pages/UIPageRelateView.h"

namespace engine {
class Button;
}

namespace quell {

class UISpecialOfferItem;
struct StorePurchase;

class SpecialOfferPanelView : public UIViewBase {
public:
    engine::Ref<UISpecialOfferItem> Offer_0;
    engine::Ref<UISpecialOfferItem> Offer_1;
    engine::Ref<UISpecialOfferItem> Offer_2;
    engine::Ref<engine::Button> Button_Close;

    void InjectMono(UIMono* mono) override;
};

// Three offers of one booster, opened with its `EPropType`: the first three quantities the shop
// lists for it.
class SpecialOfferPanel : public UIPageRelateView<SpecialOfferPanelView> {
public:
    void OnInit() override;
    void OnRefresh(const std::any& args) override;
    void OnDestroyed() override;
    void ClickClose();

    EPropType propType() const { return propType_; }

private:
    void Fill();
    void OnPurchaseSuccess(StorePurchase purchase);

    EPropType propType_ = EPropType::Hammer;
    bool listening_ = false;
};

}  // namespace quell
