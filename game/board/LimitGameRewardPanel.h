#pragma once

#include <any>
#include <optional>
#include <vector>

#include "data/types/EPropType.h"
#include "game/board/LimitGameRewardPanelData.h"
#include "game/board/LimitGameRewardPanelView.h"
#include "ui/pages/UIPageRelateView.h"

namespace quell {

// A booster reward of the time-limit and crowded rounds: a hammer and a magnet or an undo, taken
// once, or twice after a rewarded video. No step of the game opens it.
class LimitGameRewardPanel : public UIPageRelateView<LimitGameRewardPanelView> {
public:
    struct Reward {
        EPropType itemType = EPropType::None;
        int count = 0;
    };

    std::optional<LimitGameRewardPanelData> data;
    std::vector<Reward> rewards;

    void OnInit() override;
    void OnRefresh(const std::any& args) override;
    void OnCollect();
    void OnCollectDouble();
    void ClickClose();

    // Always two: a hammer, then a magnet or an undo with even chances.
    static std::vector<Reward> DrawRewards();

private:
    void Grant(int times);
};

}  // namespace quell
