#pragma once

#include "engine/object/Ref.h"
#include "ui/framework/UIViewBase.h"

namespace engine {
class Button;
class GameObject;
}  // namespace engine

namespace quell {

// The nodes of "ChainGuidePanel", bound by key.
class ChainGuidePanelView : public UIViewBase {
public:
    engine::Ref<engine::Button> Close;
    engine::Ref<engine::GameObject> First;
    engine::Ref<engine::GameObject> Second;
    engine::Ref<engine::GameObject> DIce;

    void InjectMono(UIMono* mono) override;
};

}  // namespace quell
