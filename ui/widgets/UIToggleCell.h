#pragma once

#include "engine/object/Ref.h"
#include "engine/scene/Component.h"
#include "ui/input/UISimpleEventListener.h"

namespace engine {
class Toggle;
}

namespace quell {

// One tab of a UIToggleGoup: its toggle control and the listener that reports taps on it.
class UIToggleCell : public engine::Component {
public:
    using ClickHandler = UISimpleEventListener::VoidDelegate::Callback;

    // The tab's toggle; the one on the same object when none is set.
    engine::Ref<engine::Toggle> m_Toggle;
    engine::Ref<UISimpleEventListener> m_Event;

    engine::Toggle* ToggleCell() const { return m_Toggle.get(); }
    UISimpleEventListener* EventCell() const { return m_Event.get(); }

    // Replaces the listener's click handlers with this one.
    void AddListener(ClickHandler handler);

    void Awake() override;
};

}  // namespace quell
