#pragma once

#include <any>

#include "meta/panels/PanelTools.h"
#include "meta/panels/ScoreNoticeViews.h"
#include "ui/pages/UIPageRelateView.h"

namespace quell {

// A new best score, for 2.5 seconds. Opened with the score as an int.
class NewRecordPanel : public UIPageRelateView<NewRecordPanelView> {
public:
    static constexpr float kShowSeconds = 2.5f;

    void OnRefresh(const std::any& args) override;

private:
    panel::SelfClose close_;
};

}  // namespace quell
