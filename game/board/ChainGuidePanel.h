#pragma once

#include <any>
#include <cstdint>

#include "game/board/ChainGuidePanelView.h"
#include "ui/pages/UIPageRelateView.h"

namespace quell {

// The chain mode's introduction, shown on the player's first chain round: the seals, then how to
// break them. Closing it marks the introduction as seen.
class ChainGuidePanel : public UIPageRelateView<ChainGuidePanelView> {
public:
    static constexpr float kSecondStepTime = 3.0f;

    void OnInit() override;
    void OnRefresh(const std::any& args) override;
    void OnClose() override;
    void ClickClose();

private:
    void ShowSecondStep();

    std::uint32_t stepTimer_ = 0;
};

}  // namespace quell
