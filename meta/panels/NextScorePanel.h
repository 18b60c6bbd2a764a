#pragma once

#include <any>

#include "meta/panels/PanelTools.h"
#include "meta/panels/ScoreNoticeViews.h"
#include "ui/pages/UIPageRelateView.h"

namespace quell {

// The next score target, for 2 seconds. Opened with the target as an int, or without one.
class NextScorePanel : public UIPageRelateView<NextScorePanelView> {
public:
    static constexpr float kShowSeconds = 2.0f;

    void OnRefresh(const std::any& args) override;

private:
    panel::SelfClose close_;
};

}  // namespace quell
