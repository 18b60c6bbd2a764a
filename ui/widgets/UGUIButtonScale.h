#pragma once

#include <glm/vec3.hpp>

#include "engine/object/Ref.h"
#include "engine/scene/Component.h"
#include "engine/ui/EventInterfaces.h"

namespace engine {
class Transform;
}

namespace quell {

// Scales a control while it is hovered or pressed; a release returns it to rest even while the
// pointer is still over it.
class UGUIButtonScale : public engine::Component,
                        public engine::IPointerDownHandler,
                        public engine::IPointerUpHandler,
                        public engine::IPointerEnterHandler,
                        public engine::IPointerExitHandler,
                        public engine::ISelectHandler,
                        public engine::IDeselectHandler {
public:
    // Its own transform when none is set.
    engine::Ref<engine::Transform> tweenTarget;
    glm::vec3 hover{1.1f, 1.1f, 1.1f};
    glm::vec3 pressed{1.05f, 1.05f, 1.05f};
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
    void TweenTo(glm::vec3 scale);

    glm::vec3 mScale{1.0f};
    bool mStarted = false;
};

}  // namespace quell
