/*
 * Declares the references through which the game-over panel reaches its widgets; InjectMono fills
 * them, so they are of use only after it has run.
 */
#pragma once

#include "engine/object/Ref.h"
#include "ui/framework/UIViewBase.h"

namespace engine {
class Animator;
class Button;
class GameObject;
class Image;
class Text;
}  // namespace engine

namespace quell {

class UGUIFlowlight;

// The nodes of "LimitGameOverPanel", bound by key.
class LimitGameOverPanelView : public UIViewBase {
public:
    engine::Ref<engine::Button> Button_Restart;
    engine::Ref<engine::Button> Button_Home;
    engine::Ref<engine::Text> Text_Score;
    engine::Ref<engine::Text> Text_Info;
    engine::Ref<engine::Text> Text;
    // Shown in place of Text_Score for the collect and chain modes.
    engine::Ref<engine::GameObject> Collect;
    engine::Ref<engine::Image> Icon;
    // Source of the sprite that Icon takes in chain mode.
    engine::Ref<engine::Image> ChainIce;
    engine::Ref<engine::Animator> AnimatorFail;
    engine::Ref<UGUIFlowlight> ButtonEffect;

    void InjectMono(UIMono* mono) override;
};

}  // namespace quell
