/*
 * Counts and reports a refresh of the page, then turns its two buttons into analytics events
 * followed by a store visit or a close. The count is raised on refresh and read again on confirm,
 * so the event tells how often the page had been shown by then.
 */
#include "meta/panels/RatePanel.h"

#include "services/analytics/DotDefine.h"
#include "services/analytics/DotFactory.h"
#include "services/analytics/DotManager.h"
#include "services/platform/BasePlatform.h"

namespace quell {

void RatePanel::OnInit() {
    StandInPanel::OnInit();
    BindClick("Button_Confirm", &RatePanel::ClickConfirmButton);
    BindClick("Button_Close", &RatePanel::ClickCloseRatePanel);
}

void RatePanel::OnRefresh(const std::any& args) {
    DotManager::Dot(DotDefine::ShowRatePanel);
    DotManager& dots = DotManager::Instance();
    // Raised before a tap can read it: with 2 stored, this refresh stores 3 and a confirm then
    // sends Times as 3.
    dots.SetShowRatePanelCount(dots.ShowRatePanelCount() + 1);
    StandInPanel::OnRefresh(args);
}

void RatePanel::ClickConfirmButton() {
    auto times = DotFactory::GetParam();
    times->SetInt("Times", DotManager::Instance().ShowRatePanelCount());
    DotManager::Dot(DotDefine::ClickRateRatePanel, std::move(times));
    DotManager::Dot(DotDefine::fb_mobile_rate);
    BasePlatform::Instance().RateUs(storeUrl);
}

void RatePanel::ClickCloseRatePanel() {
    DotManager::Dot(DotDefine::ClickCloseRatePanel);
    CloseSelf();
}

}  // namespace quell
