#pragma once

#include "engine/object/Ref.h"
#include "engine/scene/Component.h"
#include "engine/ui/UiEvent.h"

namespace engine {
class GameObject;
class Toggle;
}  // namespace engine

namespace quell {

// Wraps a toggle control: shows one object while it is on and another while it is off, and
// passes every change on with itself as the sender.
class UGUIToggle : public engine::Component {
public:
    // Sender, new value.
    engine::UiEvent<UGUIToggle&, bool> onValueChangedEvent;
    engine::Ref<engine::GameObject> onObject;
    engine::Ref<engine::GameObject> offObject;
    // The toggle control on the same object when none is set.
    engine::Ref<engine::Toggle> toggle;

    engine::GameObject* OnObject() const { return onObject.get(); }
    engine::GameObject* OffObject() const { return offObject.get(); }
    engine::Toggle* Toggle() const { return toggle.get(); }
    void SetOnObject(engine::Ref<engine::GameObject> go) { onObject = std::move(go); }
    void SetOffObject(engine::Ref<engine::GameObject> go) { offObject = std::move(go); }

    // The control's value; false without a control.
    bool isOn() const;
    // Sets the control's value, which raises its change (and so this one's).
    void SetIsOn(bool on);

    void OnValueChange(bool value);
    virtual void DoValueChange(bool value);

    void Start() override;
    void OnDestroy() override;

private:
    engine::UiEvent<bool>::ListenerId subscription_ = 0;
};

}  // namespace quell
