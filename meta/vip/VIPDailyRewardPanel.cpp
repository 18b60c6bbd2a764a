/*
 * Shows the day's VIP booster and lets the player collect it. OnRefresh asks VipRewardLogic
 * whether a reward is open and sets the icon, the button's label and the grey effect from the
 * answer. A collect press asks again, has the logic grant the reward and closes the page, so the
 * collected state is drawn at the next refresh.
 */
#include "meta/vip/VIPDailyRewardPanel.h"

#include "engine/scene/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/board/SpriteGetter.h"
#include "meta/PageWiring.h"
#include "meta/vip/VipRewardLogic.h"
#include "ui/effects/UGUIGrey.h"
#include "ui/framework/UIMono.h"
#include "ui/pages/UIPageManager.h"

namespace quell {

void VIPDailyRewardPanelView::InjectMono(UIMono* mono) {
    UIViewBase::InjectMono(mono);
    Button_Close = engine::Ref<engine::Button>(mono->GetValueByKey<engine::Button>("Button_Close"));
    Button_Collect = engine::Ref<engine::Button>(mono->GetValueByKey<engine::Button>("Button_Collect"));
    Image_Item1 = engine::Ref<engine::Image>(mono->GetValueByKey<engine::Image>("Image_Item1"));
    Text_Info = engine::Ref<engine::Text>(mono->GetValueByKey<engine::Text>("Text_Info"));
    Image_Collect = engine::Ref<engine::Image>(mono->GetValueByKey<engine::Image>("Image_Collect"));
    Text_Collect = engine::Ref<engine::Text>(mono->GetValueByKey<engine::Text>("Text_Collect"));
    Grey_Collect = engine::Ref<UGUIGrey>(mono->GetValueByKey<UGUIGrey>("Grey_Collect"));
}

void VIPDailyRewardPanel::OnInit() {
    UIPageRelateView::OnInit();
    engine::Ref<UIController> self(this);
    if (engine::Button* close = view->Button_Close.get())
        close->onClick.AddListener([self] {
            if (auto* page = dynamic_cast<VIPDailyRewardPanel*>(self.get()))
                UIPageManager::Instance().ClosePage(page->ID());
        });
    WireClick(this, view->Button_Collect.get(), &VIPDailyRewardPanel::ClickButtonCollect);
}

void VIPDailyRewardPanel::OnRefresh(const std::any& args) {
    VipRewardLogic& logic = VipRewardLogic::Instance();
    // Has to come before PropType(): on a new day this check draws the type, so reading the type
    // first could show the previous day's booster.
    const bool available = logic.CheckDailyReward();
    _propType = logic.PropType();
    // The logic keeps the type after the grant, so the collected booster's icon still shows for
    // the rest of the day.
    if (engine::Image* icon = view->Image_Item1.get()) icon->SetSprite(SpriteGetter::GetItemIcon(_propType));
    if (engine::Button* collect = view->Button_Collect.get()) {
        collect->SetInteractable(available);
        // The label is searched for below the button itself, not taken from Text_Collect.
        if (auto* label = collect->gameObject().GetComponentInChildren<engine::Text>(true))
            label->SetText(available ? "COLLECT" : "COLLECTED");
    }
    if (UGUIGrey* grey = view->Grey_Collect.get()) {
        if (available)
            grey->SetNormal();
        else
            grey->SetGrey();
    }
    UIPageRelateView::OnRefresh(args);
}

void VIPDailyRewardPanel::ClickButtonCollect() {
    VipRewardLogic& logic = VipRewardLogic::Instance();
    // A press that slips through a greyed button collects nothing twice in a day.
    if (!logic.CheckDailyReward()) return;
    // DispatchItems does no check of its own, so the test above must stay in front of it.
    logic.DispatchItems();
    UIPageManager::Instance().ClosePage(ID());
}

}  // namespace quell
