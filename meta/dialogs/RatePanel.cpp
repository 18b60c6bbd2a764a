/*
 * Counts each refresh of the rating page, reports the player's choice to analytics and hands a
 * confirmation to the platform. The counter lives in DotManager, so a confirmation can report how
 * many showings came before it, this one included.
 */
#include "meta/dialogs/RatePanel.h"

#include "engine/ui/Button.h"
#include "meta/PageWiring.h"
#include "services/analytics/DotDefine.h"
#include "services/analytics/DotFactory.h"
#include "services/analytics/DotManager.h"
#include "services/platform/BasePlatform.h"
#include "ui/framework/UIMono.h"
#include "ui/pages/UIPageManager.h"

namespace quell {

void RatePanelView::InjectMono(UIMono* mono) {
    UIViewBase::InjectMono(mono);
    Button_Confirm = engine::Ref<engine::Button>(mono->GetValueByKey<engine::Button>("Button_Confirm"));
    Button_Close = engine::Ref<engine::Button>(mono->GetValueByKey<engine::Button>("Button_Close"));
}

void RatePanel::OnInit() {
    UIPageRelateView::OnInit();
    WireClick(this, view->Button_Close.get(), &RatePanel::ClickCloseRatePanel);
    WireClick(this, view->Button_Confirm.get(), &RatePanel::ClickConfirmButton);
}

void RatePanel::OnRefresh(const std::any& args) {
    DotManager::Dot(DotDefine::ShowRatePanel);
    DotManager& dots = DotManager::Instance();
    // Raised before the player can answer: with 2 earlier showings stored it becomes 3, and a
    // confirmation then reports "Times" as 3.
    dots.SetShowRatePanelCount(dots.ShowRatePanelCount() + 1);
    UIPageRelateView::OnRefresh(args);
}

void RatePanel::ClickConfirmButton() {
    auto times = DotFactory::GetParam();
    times->SetInt("Times", DotManager::Instance().ShowRatePanelCount());
    DotManager::Dot(DotDefine::ClickRateRatePanel, std::move(times));
    DotManager::Dot(DotDefine::fb_mobile_rate);
    BasePlatform& platform = BasePlatform::Instance();
    platform.RateUs(platform.storePageUrl);
}

// Sends its own analytics event, so a refusal can be told from a confirmation, and stores no
// answer.
void RatePanel::ClickCloseRatePanel() {
    DotManager::Dot(DotDefine::ClickCloseRatePanel);
    UIPageManager::Instance().ClosePage(ID());
}

}  // namespace quell
