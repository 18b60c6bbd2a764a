#pragma once

#include <any>
#include <optional>

#include "meta/panels/PanelTools.h"
#include "meta/panels/ReachScorePanelData.h"
#include "meta/panels/ScoreNoticeViews.h"
#include "ui/pages/UIPageRelateView.h"

namespace quell {

// A score target reached, for 2 seconds. Opened with a ReachScorePanelData, whose onClose runs
// however the notice closes, or with the target as an int.
class ReachScorePanel : public UIPageRelateView<ReachScorePanelView> {
public:
    static constexpr float kShowSeconds = 2.0f;

    std::optional<ReachScorePanelData> panelData;

    void OnRefresh(const std::any& args) override;
    void OnClose() override;

private:
    panel::SelfClose close_;
};

}  // namespace quell
