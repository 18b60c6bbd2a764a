/*
 * Each pointer callback goes through Forward, which stores the event and then invokes the matching
 * handler list with this listener as the argument.
 */
#include "ui/input/UISimpleEventListener.h"

#include <utility>

#include "engine/scene/GameObject.h"
#include "engine/ui/PointerEventData.h"

namespace quell {

UISimpleEventListener* UISimpleEventListener::Get(engine::GameObject& go) {
    if (auto* listener = go.GetComponent<UISimpleEventListener>()) return listener;
    return go.AddComponent<UISimpleEventListener>();
}

// On an object that already has a listener, the value replaces that listener's earlier data.
UISimpleEventListener* UISimpleEventListener::Get(engine::GameObject& go, std::any value) {
    UISimpleEventListener* listener = Get(go);
    listener->data = std::move(value);
    return listener;
}

// Null when no event is stored or the stored one is not a pointer event.
engine::PointerEventData* UISimpleEventListener::pointerEventData() const {
    return dynamic_cast<engine::PointerEventData*>(eventData.get());
}

void UISimpleEventListener::Forward(const VoidDelegate& handlers, engine::PointerEventData& event) {
    // Stored before the call, because handlers receive only the listener and reach the event
    // through it.
    eventData = engine::Ref<engine::BaseEventData>(&event);
    handlers.Invoke(*this);
}

void UISimpleEventListener::OnPointerClick(engine::PointerEventData& e) {
    Forward(onPointerClick, e);
}
void UISimpleEventListener::OnPointerDown(engine::PointerEventData& e) {
    Forward(onPointerDown, e);
}
void UISimpleEventListener::OnPointerUp(engine::PointerEventData& e) {
    Forward(onPointerUp, e);
}

}  // namespace quell
