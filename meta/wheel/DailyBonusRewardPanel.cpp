/*
 * Shows the items won in a spin and hands control back to the opener through a callback. OnRefresh
 * reads the page argument, arranges one or two icons and stores the callback. Either button asks
 * the page manager to close the page, and OnClose runs what the last refresh stored.
 */
#include "meta/wheel/DailyBonusRewardPanel.h"

#include <utility>

#include "engine/scene/GameObject.h"
#include "engine/scene/RectTransform.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/board/SpriteGetter.h"
#include "meta/PageWiring.h"
#include "ui/framework/UIMono.h"
#include "ui/pages/UIPageManager.h"

namespace quell {

void DailyBonusRewardPanelView::InjectMono(UIMono* mono) {
    UIViewBase::InjectMono(mono);
    Button_Close = engine::Ref<engine::Button>(mono->GetValueByKey<engine::Button>("Button_Close"));
    Button_Collect = engine::Ref<engine::Button>(mono->GetValueByKey<engine::Button>("Button_Collect"));
    Image_Item1 = engine::Ref<engine::Image>(mono->GetValueByKey<engine::Image>("Image_Item1"));
    Image_Item2 = engine::Ref<engine::Image>(mono->GetValueByKey<engine::Image>("Image_Item2"));
    Add = engine::Ref<engine::GameObject>(mono->GetValueByKey<engine::GameObject>("Add"));
    Text_Info = engine::Ref<engine::Text>(mono->GetValueByKey<engine::Text>("Text_Info"));
}

void DailyBonusRewardPanel::OnInit() {
    UIPageRelateView::OnInit();
    // Both buttons share one handler, so leaving by either one closes the page in the same way.
    WireClick(this, view->Button_Close.get(), &DailyBonusRewardPanel::ClickCollectBtn);
    WireClick(this, view->Button_Collect.get(), &DailyBonusRewardPanel::ClickCollectBtn);
}

void DailyBonusRewardPanel::OnRefresh(const std::any& args) {
    // The first opening runs while the page is being built.
    if (itemIcons.empty()) itemIcons = {view->Image_Item1, view->Image_Item2};
    // The pointer form of any_cast gives null for an empty or differently typed argument instead
    // of throwing; the page then has no items and no callback.
    const auto* data = std::any_cast<DailyBounsRewardPanelData>(&args);
    const std::vector<DailyBounsItemData> items = data ? data->items : std::vector<DailyBounsItemData>{};
    AdjustItemLayout(items.size());
    // Stops at the shorter list: with three items and two icons, only the first two items get a
    // sprite.
    for (std::size_t i = 0; i < items.size() && i < itemIcons.size(); ++i)
        if (engine::Image* icon = itemIcons[i].get())
            icon->SetSprite(SpriteGetter::GetItemIcon(items[i].itemType));
    if (engine::Text* info = view->Text_Info.get())
        info->SetText(items.size() > 1 ? "A gift pack for you!" : "A gift for you!");
    _closeCallback = data ? data->CloseCallback : nullptr;
    UIPageRelateView::OnRefresh(args);
}

// Two or more items put the icons at x -200 and 200 with Add shown; otherwise the first icon sits
// at x 0 and the other two are hidden. Both cases set every active state, so a single item undoes
// an earlier pair.
void DailyBonusRewardPanel::AdjustItemLayout(std::size_t count) {
    auto place = [](engine::Image* image, float x) {
        if (!image) return;
        if (auto* rect = image->gameObject().GetComponent<engine::RectTransform>())
            rect->SetAnchoredPosition({x, 0.0f});
    };
    const bool two = count > 1;
    if (engine::GameObject* add = view->Add.get()) add->SetActive(two);
    if (engine::Image* second = view->Image_Item2.get()) second->gameObject().SetActive(two);
    place(view->Image_Item1.get(), two ? -200.0f : 0.0f);
    if (two) place(view->Image_Item2.get(), 200.0f);
}

void DailyBonusRewardPanel::ClickCollectBtn() {
    UIPageManager::Instance().ClosePage(ID());
}

void DailyBonusRewardPanel::OnClose() {
    UIPageRelateView::OnClose();
    // Emptied before the call, so a callback that reaches this page again cannot run twice.
    if (auto callback = std::exchange(_closeCallback, nullptr)) callback();
}

}  // namespace quell
