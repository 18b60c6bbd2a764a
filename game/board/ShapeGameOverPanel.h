#pragma once

#include <any>
#include <optional>

#include "game/board/ShapeGameOverPanelData.h"
#include "game/board/ShapeGameOverPanelView.h"
#include "ui/pages/UIPageRelateView.h"

namespace quell {

// The game-over page of the shape game: the score and the restart, home and close buttons.
class ShapeGameOverPanel : public UIPageRelateView<ShapeGameOverPanelView> {
public:
    std::optional<ShapeGameOverPanelData> data;

    void OnInit() override;
    void OnRefresh(const std::any& args) override;
    void OnHome();
    void OnRestart();
    void OnCloseButton();
};

}  // namespace quell
