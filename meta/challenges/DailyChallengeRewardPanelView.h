#pragma once

#include "engine/object/Ref.h"
#include "ui/framework/UIViewBase.h"

namespace engine {
class Button;
class Image;
class Text;
}  // namespace engine

namespace quell {

// The nodes of "DailyChallengeRewardPanel", bound by key.
class DailyChallengeRewardPanelView : public UIViewBase {
public:
    engine::Ref<engine::Text> TextDesc;
    engine::Ref<engine::Image> PropIcon;
    engine::Ref<engine::Button> Button_Collect;
    engine::Ref<engine::Text> TextDay;
    engine::Ref<engine::Button> Button_Double;

    void InjectMono(UIMono* mono) override;
};

}  // namespace quell
