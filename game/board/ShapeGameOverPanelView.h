/*
 * Gathers the panel's controls as typed references that are filled through InjectMono; the engine
 * types are only forward-declared here, so code that calls into a control must include that
 * control's own header.
 */
#pragma once

#include "engine/object/Ref.h"
#include "ui/framework/UIViewBase.h"

namespace engine {
class Animator;
class Button;
class Text;
}  // namespace engine

namespace quell {

// The nodes of "ShapeGameOverPanel", bound by key.
class ShapeGameOverPanelView : public UIViewBase {
public:
    engine::Ref<engine::Button> Button_Restart;
    engine::Ref<engine::Button> Button_Home;
    engine::Ref<engine::Button> Button_Close;
    engine::Ref<engine::Text> Text_Score;
    engine::Ref<engine::Text> Text_Info;
    engine::Ref<engine::Animator> AnimatorFail;

    void InjectMono(UIMono* mono) override;
};

}  // namespace quell
