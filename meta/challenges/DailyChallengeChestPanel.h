#pragma once

#include <any>
#include <array>

#include "data/types/EPropType.h"
#include "meta/challenges/DailyChallengeChestPanelView.h"
#include "ui/pages/UIPageRelateView.h"

namespace quell {

// The chest of sign-in day 7: one undo, one hammer and one magnet, or two of each after a
// rewarded video. Its buttons wait until the chest has opened.
class DailyChallengeChestPanel : public UIPageRelateView<DailyChallengeChestPanelView> {
public:
    static constexpr float kOpenTime = 1.5f;
    static constexpr int kChestDay = 7;

    std::array<EPropType, 3> itemIds{};
    bool inAnim = false;

    void OnInit() override;
    void OnRefresh(const std::any& args) override;
    void Collect();
    void Double();

private:
    void ShowBonus();
};

}  // namespace quell
