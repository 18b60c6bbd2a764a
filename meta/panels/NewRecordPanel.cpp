/*
 * Shows a new best score for kShowSeconds, counts the showing and reports it to analytics.
 */
#include "meta/panels/NewRecordPanel.h"

#include <string>

#include "meta/achievements/AchievementManager.h"
#include "services/analytics/DotDefine.h"
#include "services/analytics/DotFactory.h"
#include "services/analytics/DotManager.h"

namespace quell {

void NewRecordPanel::OnRefresh(const std::any& args) {
    // A missing or non-int argument shows 0.
    const int* score = std::any_cast<int>(&args);
    panel::SetText(view->Text_Info, std::to_string(score ? *score : 0));
    DotManager& dots = DotManager::Instance();
    // The count is raised before the event reads it, so a stored 4 is reported as 5 and this
    // showing is included.
    dots.SetNewRecordPanelTimes(dots.NewRecordPanelTimes() + 1);
    close_.Restart(*this, kShowSeconds);
    auto group = DotFactory::GetParamGroup();
    group->SetInt("CurRound", dots.TotalPlayCount())
        .SetInt("CohortRound", dots.GetCohortRound())
        .SetInt("Score", AchievementManager::Instance().currentScore)
        .SetInt("Times", dots.NewRecordPanelTimes());
    DotManager::Dot(DotDefine::newrecord, std::move(group));
    UIPageRelateView::OnRefresh(args);
}

}  // namespace quell
