/*
 * Holds a rest rotation and two offsets from it, and the event interfaces that choose between
 * them. The engine calls the pointer and selection handlers, which forward to the public bool
 * methods; other code may call those directly, even before Start, because the rest is captured on
 * first use.
 */
#pragma once

#include <glm/gtc/quaternion.hpp>
#include <glm/vec3.hpp>

#include "engine/object/Ref.h"
#include "engine/scene/Component.h"
#include "engine/ui/EventInterfaces.h"

namespace engine {
class Transform;
}

namespace quell {

// Turns a control by Euler angles (degrees) while it is hovered or pressed.
class UGUIButtonRotation : public engine::Component,
                           public engine::IPointerDownHandler,
                           public engine::IPointerUpHandler,
                           public engine::IPointerEnterHandler,
                           public engine::IPointerExitHandler,
                           public engine::ISelectHandler,
                           public engine::IDeselectHandler {
public:
    // Its own transform when none is set.
    engine::Ref<engine::Transform> tweenTarget;
    // Both offsets are zero by default, so the control does not turn until one is set.
    glm::vec3 hover{0.0f};
    glm::vec3 pressed{0.0f};
    float duration = 0.2f;

    void OnPress(bool isPressed);
    void OnHover(bool isOver);
    void OnSelect(bool selected);

    void Start() override;
    void OnDisable() override;

    void OnPointerDown(engine::PointerEventData& eventData) override;
    void OnPointerUp(engine::PointerEventData& eventData) override;
    void OnPointerEnter(engine::PointerEventData& eventData) override;
    void OnPointerExit(engine::PointerEventData& eventData) override;
    void OnSelect(engine::BaseEventData& eventData) override;
    void OnDeselect(engine::BaseEventData& eventData) override;

private:
    void StartOnce();
    void TweenTo(glm::quat rotation);

    // Identity, as glm takes w first, until StartOnce reads the target.
    glm::quat mRot{1.0f, 0.0f, 0.0f, 0.0f};
    // Keeps a later call from taking a half-turned pose as the rest.
    bool mStarted = false;
};

}  // namespace quell
