#pragma once

#include "engine/object/Ref.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/UiEvent.h"

namespace engine {

class Graphic;
class ToggleGroup;

// An on/off control. A click (or a submit) while active and interactable flips isOn, which raises
// onValueChanged, and then raises onClick. With flipOnClick off a click only raises onClick, for
// owners that decide the value themselves. The graphic (a check mark) is enabled exactly while on.
// In a group, switching one on switches the others off, and the last one on stays on unless the
// group allows switching off.
class Toggle : public Selectable, public IPointerClickHandler, public ISubmitHandler {
public:
    UiEvent<bool> onValueChanged;
    // Every click the toggle accepts, after the value changed (when it flips).
    UiEvent<> onClick;

    bool isOn() const { return isOn_; }
    void SetIsOn(bool on) { Set(on, true); }
    void SetIsOnWithoutNotify(bool on) { Set(on, false); }

    bool flipOnClick() const { return flipOnClick_; }
    void SetFlipOnClick(bool flip) { flipOnClick_ = flip; }

    Graphic* graphic() const { return graphic_.get(); }
    Ref<Graphic> graphicRef() const { return graphic_; }
    void SetGraphic(Ref<Graphic> graphic);

    ToggleGroup* group() const { return group_.get(); }
    Ref<ToggleGroup> groupRef() const { return group_; }
    // Leaves the old group and joins the new one (when enabled); an on toggle turns the others off.
    void SetGroup(Ref<ToggleGroup> group);

    void OnEnable() override;
    void OnDisable() override;
    void OnPointerClick(PointerEventData& eventData) override;
    void OnSubmit(BaseEventData& eventData) override;

private:
    void Set(bool on, bool notify);
    void Click();
    void ShowGraphic();

    bool isOn_ = false;
    bool flipOnClick_ = true;
    Ref<Graphic> graphic_;
    Ref<ToggleGroup> group_;
};

}  // namespace engine
