/*
 * Shows up to three quantities of a single booster as purchase cards. OnRefresh takes the booster
 * type from the page argument, and Fill turns it into product keys through ShopPanel::ProductKeys
 * and refreshes a card for each key it can place. A finished purchase runs Fill again with the
 * same type while the page is shown. The listener added in OnInit stays until OnDestroyed.
 */
#include "meta/shop/OfferPanel.h"

#include "core/events/EventManager.h"
#include "core/log/QLog.h"
#include "core/scene/SceneUtils.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "meta/PageWiring.h"
#include "meta/shop/ShopPanel.h"
#include "services/store/StorePurchase.h"
#include "ui/framework/UIMono.h"
#include "ui/pages/UIPageManager.h"
#include "ui/shop/IItemIconProvider.h"
#include "ui/shop/ShopProduct.h"
#include "ui/shop/ShopServices.h"
#include "ui/shop/UISpecialOfferItem.h"

namespace quell {

void SpecialOfferPanelView::InjectMono(UIMono* mono) {
    UIViewBase::InjectMono(mono);
    Offer_0 = engine::Ref<UISpecialOfferItem>(mono->GetValueByKey<UISpecialOfferItem>("Offer_0"));
    Offer_1 = engine::Ref<UISpecialOfferItem>(mono->GetValueByKey<UISpecialOfferItem>("Offer_1"));
    Offer_2 = engine::Ref<UISpecialOfferItem>(mono->GetValueByKey<UISpecialOfferItem>("Offer_2"));
    Button_Close = engine::Ref<engine::Button>(mono->GetValueByKey<engine::Button>("Button_Close"));
}

void SpecialOfferPanel::OnInit() {
    UIPageRelateView::OnInit();
    WireClick(this, view->Button_Close.get(), &SpecialOfferPanel::ClickClose);
    EventManager::AddEventListener(StorePurchase::PURCHASE_SUCCESS, this,
                                   &SpecialOfferPanel::OnPurchaseSuccess);
    listening_ = true;
}

void SpecialOfferPanel::OnDestroyed() {
    // The flag keeps the removal paired with the registration: without an earlier OnInit, or on a
    // second call, nothing is removed.
    if (listening_) {
        EventManager::RemoveEventListener(StorePurchase::PURCHASE_SUCCESS, this,
                                          &SpecialOfferPanel::OnPurchaseSuccess);
        listening_ = false;
    }
    UIPageRelateView::OnDestroyed();
}

void SpecialOfferPanel::OnRefresh(const std::any& args) {
    // The pointer form of any_cast gives null for another type instead of throwing, so an int can
    // be tried next. With neither, propType_ keeps its previous value, Hammer at first, and the
    // page is still filled.
    if (const auto* type = std::any_cast<EPropType>(&args))
        propType_ = *type;
    else if (const auto* number = std::any_cast<int>(&args))
        propType_ = static_cast<EPropType>(*number);
    else
        QLog::Error("SpecialOfferPanel: opened without a booster type");
    Fill();
    UIPageRelateView::OnRefresh(args);
}

void SpecialOfferPanel::Fill() {
    const std::vector<std::string> keys = ShopPanel::ProductKeys(propType_);
    if (keys.empty())
        QLog::Error("SpecialOfferPanel: the shop sells no booster of type {0}",
                    std::to_string(static_cast<int>(propType_)));
    UISpecialOfferItem* cards[] = {view->Offer_0.get(), view->Offer_1.get(), view->Offer_2.get()};
    // For Hammer the keys are "3" to "6": the cards take "3", "4" and "5", and the fourth is not
    // offered here. With no keys, each card present is hidden.
    for (std::size_t i = 0; i < 3; ++i) {
        if (!cards[i]) continue;
        // A card without an offer would sell another booster's leftovers.
        const bool used = i < keys.size();
        SceneUtils::SetActiveEx(&cards[i]->gameObject(), used);
        if (!used) continue;
        cards[i]->OnRefresh(keys[i]);
        // Comes after the card's refresh because it reads the label text as it stands.
        ShopPanel::ShowBadgeIfLabelled(cards[i]->gameObject(), "IconBoard/Discount");
        // The card's single-item face has no icon of its own: it shows this page's booster.
        auto record = ShopProduct::Find(keys[i]);
        // A missing icon object, image or record, or a record with no items, leaves the icon as it
        // is.
        engine::GameObject* icon = cards[i]->gameObject().Find("IconBoard/Icon");
        auto* image = icon ? icon->GetComponent<engine::Image>() : nullptr;
        if (record && image && !record->Items.empty())
            image->SetSprite(ShopServices::itemIcons().GetItemIcon(record->Items.front().id));
    }
}

void SpecialOfferPanel::OnPurchaseSuccess(StorePurchase) {
    if (isShow) Fill();
}

void SpecialOfferPanel::ClickClose() {
    UIPageManager::Instance().ClosePage(ID());
}

}  // namespace quell
