#pragma once

#include <string>

#include "engine/object/Ref.h"
#include "engine/scene/Component.h"
#include "engine/ui/EventInterfaces.h"

namespace engine {
class GameObject;
}

namespace quell {

// Calls an operation by name on another object's components when the control is clicked,
// hovered, left, pressed or released. The operation takes this control's object, or nothing.
class UGUIButtonMessage : public engine::Component,
                          public engine::IPointerDownHandler,
                          public engine::IPointerUpHandler,
                          public engine::IPointerEnterHandler,
                          public engine::IPointerExitHandler,
                          public engine::IPointerClickHandler,
                          public engine::ISelectHandler,
                          public engine::IDeselectHandler {
public:
    enum class Trigger {
        OnClick = 0,
        OnMouseOver = 1,
        OnMouseOut = 2,
        OnPress = 3,
        OnRelease = 4,
        OnDoubleClick = 5
    };

    // Its own object when none is set.
    engine::Ref<engine::GameObject> target;
    std::string functionName;
    Trigger trigger = Trigger::OnClick;
    // Also every active object below the target.
    bool includeChildren = false;

    void OnHover(bool isOver);
    void OnPress(bool isPressed);
    void OnSelect(bool selected);
    void OnClick();
    void OnDoubleClick();

    void Start() override;

    void OnPointerDown(engine::PointerEventData& eventData) override;
    void OnPointerUp(engine::PointerEventData& eventData) override;
    void OnPointerEnter(engine::PointerEventData& eventData) override;
    void OnPointerExit(engine::PointerEventData& eventData) override;
    void OnPointerClick(engine::PointerEventData& eventData) override;
    void OnSelect(engine::BaseEventData& eventData) override;
    void OnDeselect(engine::BaseEventData& eventData) override;

private:
    void Send();
    void SendTo(engine::GameObject& receiver);

    bool mStarted = false;
};

}  // namespace quell
