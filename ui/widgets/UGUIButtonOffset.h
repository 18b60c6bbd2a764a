#pragma once

#include <glm/vec3.hpp>

#include "engine/object/Ref.h"
#include "engine/scene/Component.h"
#include "engine/ui/EventInterfaces.h"

namespace engine {
class Transform;
}

namespace quell {

// Moves a control by an offset while it is hovered or pressed (a button that sinks in). The rest
// position is taken where the position tween moves things: a rectangle's anchored position,
// else the local position.
class UGUIButtonOffset : public engine::Component,
                         public engine::IPointerDownHandler,
                         public engine::IPointerUpHandler,
                         public engine::IPointerEnterHandler,
                         public engine::IPointerExitHandler,
                         public engine::IDropHandler,
                         public engine::ISelectHandler,
                         public engine::IDeselectHandler {
public:
    // Its own transform when none is set.
    engine::Ref<engine::Transform> tweenTarget;
    glm::vec3 hover{0.0f};
    glm::vec3 pressed{2.0f, -2.0f, 0.0f};
    float duration = 0.2f;

    // The pressed flag is recorded even while the component is off.
    void OnPress(bool isPressed);
    void OnHover(bool isOver);
    void OnSelect(bool selected);
    // While pressed, whether or not the component is on.
    void OnDragOver();
    void OnDragOut();

    void Start() override;
    void OnDisable() override;

    void OnPointerDown(engine::PointerEventData& eventData) override;
    void OnPointerUp(engine::PointerEventData& eventData) override;
    void OnPointerEnter(engine::PointerEventData& eventData) override;
    void OnPointerExit(engine::PointerEventData& eventData) override;
    void OnDrop(engine::PointerEventData& eventData) override;
    void OnSelect(engine::BaseEventData& eventData) override;
    void OnDeselect(engine::BaseEventData& eventData) override;

private:
    void StartOnce();
    void TweenTo(glm::vec3 position);

    glm::vec3 mPos{0.0f};
    bool mStarted = false;
    bool mPressed = false;
};

}  // namespace quell
