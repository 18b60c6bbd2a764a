#pragma once

#include <any>
#include <cstdint>

#include "game/board/CollectGoalPanelView.h"
#include "ui/pages/UIPageRelateView.h"

namespace quell {

// The goal banner at the start of a collect, over-max or chain round, for 2 seconds: how many of
// what to reach.
class CollectGoalPanel : public UIPageRelateView<CollectGoalPanelView> {
public:
    static constexpr float kShowTime = 2.0f;

    void OnRefresh(const std::any& args) override;
    void OnClose() override;
    void CloseSelf();

private:
    std::uint32_t closeTimer_ = 0;
};

}  // namespace quell
