#pragma once

#include <any>
#include <optional>

#include "game/board/LimitGameOverPanelData.h"
#include "game/board/LimitGameOverPanelView.h"
#include "ui/pages/UIPageRelateView.h"

namespace quell {

// The game-over page of the challenge modes: the score (or what was left to collect or free) and
// the restart and home buttons, which run the opening state's callbacks.
class LimitGameOverPanel : public UIPageRelateView<LimitGameOverPanelView> {
public:
    std::optional<LimitGameOverPanelData> data;

    void OnInit() override;
    void OnRefresh(const std::any& args) override;
    void OnRestart();
    void OnHome();

    // The daily definition analytics names for a really-current game type; none for the others.
    static std::optional<int> ChallengeEntryOf(int reallyGameType);
};

}  // namespace quell
