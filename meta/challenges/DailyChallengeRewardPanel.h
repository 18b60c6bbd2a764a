#pragma once

#include <any>

#include "data/types/EPropType.h"
#include "meta/challenges/DailyChallengeRewardPanelView.h"
#include "ui/pages/UIPageRelateView.h"

namespace quell {

// The booster reward of sign-in days 3 and 5: one booster, or two after a rewarded video.
class DailyChallengeRewardPanel : public UIPageRelateView<DailyChallengeRewardPanelView> {
public:
    EPropType _propId = EPropType::None;
    int _day = 0;

    void OnInit() override;
    void OnRefresh(const std::any& args) override;
    void Collect();
    void Double();

private:
    void Take(int multiplier);
};

}  // namespace quell
