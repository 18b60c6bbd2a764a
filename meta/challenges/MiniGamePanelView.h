/*
 * Holds the widget references that MiniGamePanel works with; the engine types are only
 * forward-declared, so code calling into a widget includes its header.
 */
#pragma once

#include "engine/object/Ref.h"
#include "ui/framework/UIViewBase.h"

namespace engine {
class Button;
class GameObject;
class Text;
}  // namespace engine

namespace quell {

// The nodes of "MiniGamePanel", bound by key.
class MiniGamePanelView : public UIViewBase {
public:
    engine::Ref<engine::Button> Button_Close;
    engine::Ref<engine::Button> BtnLimit;
    engine::Ref<engine::Button> BtnCrowded;
    engine::Ref<engine::Text> TxtTime;
    // Visible only when the time limit is not a whole number of minutes.
    engine::Ref<engine::GameObject> TxtSecond;
    engine::Ref<engine::Button> BtnShape1;
    engine::Ref<engine::Button> BtnShape2;
    engine::Ref<engine::Button> BtnShape4;
    engine::Ref<engine::Button> BtnShape5;
    engine::Ref<engine::Button> BtnShape6;
    engine::Ref<engine::Button> BtnShape7;

    void InjectMono(UIMono* mono) override;
};

}  // namespace quell
