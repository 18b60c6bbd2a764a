#pragma once

#include "engine/object/Color.h"
#include "engine/object/Ref.h"
#include "engine/scene/Component.h"
#include "engine/ui/EventInterfaces.h"

namespace engine {
class GameObject;
class Graphic;
}  // namespace engine

namespace quell {

// Tints a control's target by its state: hovered, pressed or disabled. Every change starts a colour
// tween from the present colour, so quick changes blend.
class UGUIButtonColor : public engine::Component,
                        public engine::IPointerDownHandler,
                        public engine::IPointerUpHandler,
                        public engine::IPointerEnterHandler,
                        public engine::IPointerExitHandler,
                        public engine::IDropHandler {
public:
    enum class State { Normal = 0, Hover = 1, Pressed = 2, Disabled = 3 };

    // Without a target that has a graphic the component does nothing.
    engine::Ref<engine::GameObject> tweenTarget;
    engine::Color hover{225.0f / 255.0f, 200.0f / 255.0f, 150.0f / 255.0f, 1.0f};
    engine::Color pressed{183.0f / 255.0f, 163.0f / 255.0f, 123.0f / 255.0f, 1.0f};
    engine::Color disabledColor{0.5f, 0.5f, 0.5f, 1.0f};
    float duration = 0.2f;

    State state() const { return mState; }
    void SetStateProperty(State value) { SetState(value, false); }
    // The colour of the Normal state; writing it shows at once unless disabled.
    engine::Color defaultColor();
    void SetDefaultColor(engine::Color color);
    virtual bool isEnabled() const { return enabled(); }
    virtual void SetIsEnabled(bool on) { SetEnabled(on); }

    void ResetDefaultColor();
    void CacheDefaultColor();

    virtual void OnInit();
    virtual void OnHover(bool isOver);
    virtual void OnPress(bool isPressed);
    virtual void OnDragOver();
    virtual void OnDragOut();
    virtual void SetState(State state, bool instant);
    void UpdateColor(bool instant);

    void Start() override;
    void OnDisable() override;

    void OnPointerDown(engine::PointerEventData& eventData) override;
    void OnPointerUp(engine::PointerEventData& eventData) override;
    void OnPointerEnter(engine::PointerEventData& eventData) override;
    void OnPointerExit(engine::PointerEventData& eventData) override;
    void OnDrop(engine::PointerEventData& eventData) override;

protected:
    engine::Color mStartingColor;
    engine::Color mDefaultColor;
    bool mInitDone = false;
    engine::Ref<engine::Graphic> mWidget;
    State mState = State::Normal;
};

}  // namespace quell
