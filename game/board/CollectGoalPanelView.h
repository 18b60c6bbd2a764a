#pragma once

#include "engine/object/Ref.h"
#include "ui/framework/UIViewBase.h"

namespace engine {
class GameObject;
class Image;
class Text;
}  // namespace engine

namespace quell {

// The nodes of "CollectGoalPanel", bound by key.
class CollectGoalPanelView : public UIViewBase {
public:
    engine::Ref<engine::Text> Text;
    engine::Ref<engine::Image> Icon;
    engine::Ref<engine::GameObject> Chain;

    void InjectMono(UIMono* mono) override;
};

}  // namespace quell
