#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "data/types/EPropType.h"

#include "engine/object/Ref.h"
#include "ui/framework/UIViewBase.h"
#include "ui/pages/UIPageRelateView.h"

namespace engine {
class Button;
class GameObject;
}  // namespace engine

namespace quell {

class UIShopPack;
class UIShopProp;
struct StorePurchase;

class ShopPanelView : public UIViewBase {
public:
    engine::Ref<UIShopPack> StarterPack;
    engine::Ref<UIShopPack> HotSalePack;
    engine::Ref<UIShopProp> Prop_Hammer;
    engine::Ref<UIShopProp> Prop_Undo;
    engine::Ref<UIShopProp> Prop_Magnet;
    engine::Ref<UIShopProp> Prop_NextDice;
    engine::Ref<engine::Button> Button_Close;

    void InjectMono(UIMono* mono) override;
};

// The shop: the starter pack (until it is bought), the hot-sale pack and one row per booster.
// Every finished purchase fills it again, so a bought starter pack goes away at once.
class ShopPanel : public UIPageRelateView<ShopPanelView> {
public:
    static constexpr const char* kStarterPack = "1";
    static constexpr const char* kHotSalePack = "2";

    // The booster's product keys, smallest quantity first; empty for a type the shop does not sell.
    static std::vector<std::string> ProductKeys(EPropType type);
    // A product without a label shows no badge, rather than an empty one.
    static void ShowBadgeIfLabelled(engine::GameObject& item, std::string_view badgePath);

    void OnInit() override;
    void OnDestroyed() override;
    void ClickClose();

private:
    void Fill();
    void OnPurchaseSuccess(StorePurchase purchase);

    bool listening_ = false;
};

}  // namespace quell
