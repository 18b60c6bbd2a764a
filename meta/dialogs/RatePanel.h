#pragma once

#include <any>
#include <string>

#include "engine/object/Ref.h"
#include "ui/framework/UIViewBase.h"
#include "ui/pages/UIPageRelateView.h"

namespace engine {
class Button;
}

namespace quell {

class RatePanelView : public UIViewBase {
public:
    engine::Ref<engine::Button> Button_Confirm;
    engine::Ref<engine::Button> Button_Close;

    void InjectMono(UIMono* mono) override;
};

// Asks the player to rate the game. Confirming opens the store page and leaves the page open;
// only its close button closes it.
class RatePanel : public UIPageRelateView<RatePanelView> {
public:
    void OnInit() override;
    void OnRefresh(const std::any& args) override;
    void ClickConfirmButton();
    void ClickCloseRatePanel();
};

}  // namespace quell
