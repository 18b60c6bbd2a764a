#pragma once

#include "engine/object/Ref.h"
#include "engine/scene/Component.h"
#include "engine/ui/EventInterfaces.h"

namespace engine {
class GameObject;
}

namespace quell {

// Switches an object on (or, with `state` off, off) when the control is clicked.
class UGUIButtonActivate : public engine::Component, public engine::IPointerClickHandler {
public:
    engine::Ref<engine::GameObject> target;
    bool state = true;

    void OnClick();

    void OnPointerClick(engine::PointerEventData& eventData) override;
};

}  // namespace quell
