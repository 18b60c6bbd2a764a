/*
 * Fills the shop page with two packs and four booster rows, and fills it again after each finished
 * purchase. OnInit does the first fill and then starts listening; the class adds no refresh step
 * of its own, so Fill does not run when the page is merely refreshed. ProductKeys and
 * ShowBadgeIfLabelled are static and keep no state, which lets SpecialOfferPanel use the same keys
 * and badge rule.
 */
#include "meta/shop/ShopPanel.h"

#include "core/events/EventManager.h"
#include "core/scene/SceneUtils.h"
#include "data/user/UserDataManager.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "meta/PageWiring.h"
#include "services/store/StorePurchase.h"
#include "ui/framework/UIMono.h"
#include "ui/pages/UIPageManager.h"
#include "ui/shop/UIShopPack.h"
#include "ui/shop/UIShopProp.h"
#include "ui/shop/UIShopPropItem.h"

namespace quell {

void ShopPanelView::InjectMono(UIMono* mono) {
    UIViewBase::InjectMono(mono);
    StarterPack = engine::Ref<UIShopPack>(mono->GetValueByKey<UIShopPack>("StarterPack"));
    HotSalePack = engine::Ref<UIShopPack>(mono->GetValueByKey<UIShopPack>("HotSalePack"));
    Prop_Hammer = engine::Ref<UIShopProp>(mono->GetValueByKey<UIShopProp>("Prop_Hammer"));
    Prop_Undo = engine::Ref<UIShopProp>(mono->GetValueByKey<UIShopProp>("Prop_Undo"));
    Prop_Magnet = engine::Ref<UIShopProp>(mono->GetValueByKey<UIShopProp>("Prop_Magnet"));
    Prop_NextDice = engine::Ref<UIShopProp>(mono->GetValueByKey<UIShopProp>("Prop_NextDice"));
    Button_Close = engine::Ref<engine::Button>(mono->GetValueByKey<engine::Button>("Button_Close"));
}

// Each booster has four consecutive keys, so the switch picks just the first: 3 to 6 for Hammer, 7
// to 10 for Undo, 11 to 14 for Magnet, 15 to 18 for NextDice. Undo gives "7", "8", "9", "10". Keys
// "1" and "2" belong to the packs, so a new range has to start above 18.
std::vector<std::string> ShopPanel::ProductKeys(EPropType type) {
    int first = 0;
    switch (type) {
        case EPropType::Hammer:
            first = 3;
            break;
        case EPropType::Undo:
            first = 7;
            break;
        case EPropType::Magnet:
            first = 11;
            break;
        case EPropType::NextDice:
            first = 15;
            break;
        default:
            return {};
    }
    std::vector<std::string> keys;
    for (int key = first; key < first + 4; ++key) keys.push_back(std::to_string(key));
    return keys;
}

void ShopPanel::ShowBadgeIfLabelled(engine::GameObject& item, std::string_view badgePath) {
    engine::GameObject* badge = item.Find(badgePath);
    engine::GameObject* label = badge ? badge->Find("Text") : nullptr;
    auto* text = label ? label->GetComponent<engine::Text>() : nullptr;
    // A non-null text implies a non-null badge, since the label was found through it. If a link in
    // that chain is missing, the badge keeps its current state.
    if (text) badge->SetActive(!text->text().empty());
}

void ShopPanel::OnInit() {
    UIPageRelateView::OnInit();
    WireClick(this, view->Button_Close.get(), &ShopPanel::ClickClose);
    Fill();
    EventManager::AddEventListener(StorePurchase::PURCHASE_SUCCESS, this, &ShopPanel::OnPurchaseSuccess);
    listening_ = true;
}

void ShopPanel::OnDestroyed() {
    // Guards against removing a listener that OnInit never added.
    if (listening_) {
        EventManager::RemoveEventListener(StorePurchase::PURCHASE_SUCCESS, this,
                                          &ShopPanel::OnPurchaseSuccess);
        listening_ = false;
    }
    UIPageRelateView::OnDestroyed();
}

void ShopPanel::Fill() {
    if (UIShopPack* starter = view->StarterPack.get()) {
        const bool bought = UserDataManager::Instance().BoughtStartPack();
        // A bought pack is hidden and skips Init; otherwise it is made active before Init runs.
        SceneUtils::SetActiveEx(&starter->gameObject(), !bought);
        if (!bought) starter->Init(kStarterPack);
    }
    if (UIShopPack* hotSale = view->HotSalePack.get()) hotSale->Init(kHotSalePack);
    const std::pair<UIShopProp*, EPropType> rows[] = {{view->Prop_Hammer.get(), EPropType::Hammer},
                                                      {view->Prop_Undo.get(), EPropType::Undo},
                                                      {view->Prop_Magnet.get(), EPropType::Magnet},
                                                      {view->Prop_NextDice.get(), EPropType::NextDice}};
    for (const auto& [row, type] : rows)
        if (row) {
            // Init comes first: the badge check below reads the labels of the row's items.
            row->Init(ProductKeys(type));
            for (const auto& item : row->PropItems)
                if (item) ShowBadgeIfLabelled(item->gameObject(), "Discount");
        }
}

void ShopPanel::OnPurchaseSuccess(StorePurchase purchase) {
    // The starter pack is sold once; nothing else marks it bought.
    if (purchase.productKey == kStarterPack) UserDataManager::Instance().SetBoughtStartPack(true);
    // Has to follow the flag above, which Fill reads to hide the starter pack.
    Fill();
}

void ShopPanel::ClickClose() {
    UIPageManager::Instance().ClosePage(ID());
}

}  // namespace quell
