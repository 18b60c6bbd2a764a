#pragma once

#include <any>

#include "meta/standins/LobbyPanelView.h"
#include "ui/pages/UIPageRelateView.h"

namespace quell {

// The lobby until the real one is built: a title and "Play". Every refresh announces the lobby
// and runs the day refresh; "AUTO_IN_GUIDE" (the privacy notice accepted) counts as a press.
class LobbyPanel : public UIPageRelateView<LobbyPanelView> {
public:
    void OnInit() override;
    void OnRefresh(const std::any& args) override;
    void OnDestroyed() override;

    // Starts a round through the play starter, or notes the press while there is none.
    void ClickPlay();
    void AutoInGuide();

private:
    bool listening_ = false;
};

}  // namespace quell
