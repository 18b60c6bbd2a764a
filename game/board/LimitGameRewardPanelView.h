/*
 * Declares the widget references of the reward page, which InjectMono fills before the panel can
 * use them.
 */
#pragma once

#include "engine/object/Ref.h"
#include "ui/framework/UIViewBase.h"

namespace engine {
class Button;
class GameObject;
class Image;
class Text;
}  // namespace engine

namespace quell {

// The nodes of "LimitGameRewardPanel", bound by key.
class LimitGameRewardPanelView : public UIViewBase {
public:
    engine::Ref<engine::Button> Button_Close;
    engine::Ref<engine::Button> Button_Collect;
    engine::Ref<engine::Button> Button_CollectDouble;
    // Sits in the centre when it is the only reward, otherwise on the left.
    engine::Ref<engine::Image> Image_Item1;
    engine::Ref<engine::Image> Image_Item2;
    // Shown only when there are two pictures to join.
    engine::Ref<engine::GameObject> Add;
    engine::Ref<engine::Text> Text_Info;

    void InjectMono(UIMono* mono) override;
};

}  // namespace quell
