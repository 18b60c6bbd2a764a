#pragma once

#include <any>

#include "meta/challenges/MiniGamePanelView.h"
#include "ui/pages/UIPageRelateView.h"

namespace quell {

// The mini games the player can start directly: the time-limit round, the crowded round and the
// shape rounds. Every close returns to the lobby.
class MiniGamePanel : public UIPageRelateView<MiniGamePanelView> {
public:
    void OnInit() override;
    void OnRefresh(const std::any& args) override;
    void OnClose() override;

    void ClickClose();
    void StartTimeLimit();
    void StartCrowded();
    // Shape button n starts the shape challenge n.
    void StartShape(int shapeId);
};

}  // namespace quell
