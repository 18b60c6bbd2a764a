/*
 * Turns the event overrides of an EventTrigger into calls on callback fields. Each override passes
 * its field and the event to Forward, which records the event and then runs the handlers with this
 * listener as their argument. Handlers therefore read the event from the listener, through
 * eventData or pointerEventData(). No override calls the base class, so the trigger's own entries
 * are not run.
 */
#include "ui/input/UIEventListener.h"

#include <utility>

#include "engine/scene/GameObject.h"
#include "engine/ui/PointerEventData.h"

namespace quell {

UIEventListener* UIEventListener::Get(engine::GameObject& go) {
    if (auto* listener = go.GetComponent<UIEventListener>()) return listener;
    return go.AddComponent<UIEventListener>();
}

// Subscribers to one object share a single listener and so a single data value; a later call
// replaces what an earlier one stored.
UIEventListener* UIEventListener::Get(engine::GameObject& go, std::any value) {
    UIEventListener* listener = Get(go);
    listener->data = std::move(value);
    return listener;
}

// The cast yields null both for an event of another type and when eventData is empty, so handlers
// must check the result.
engine::PointerEventData* UIEventListener::pointerEventData() const {
    return dynamic_cast<engine::PointerEventData*>(eventData.get());
}

// The event is recorded first because handlers receive nothing but the listener. If a handler sets
// off another event on this same object, the handlers after it see that newer event in eventData.
void UIEventListener::Forward(const VoidDelegate& handlers, engine::BaseEventData& event) {
    eventData = engine::Ref<engine::BaseEventData>(&event);
    handlers.Invoke(*this);
}

void UIEventListener::OnPointerEnter(engine::PointerEventData& e) {
    Forward(onPointerEnter, e);
}
void UIEventListener::OnPointerExit(engine::PointerEventData& e) {
    Forward(onPointerExit, e);
}
void UIEventListener::OnDrag(engine::PointerEventData& e) {
    Forward(onDrag, e);
}
void UIEventListener::OnDrop(engine::PointerEventData& e) {
    Forward(onDrop, e);
}
void UIEventListener::OnPointerDown(engine::PointerEventData& e) {
    Forward(onPointerDown, e);
}
void UIEventListener::OnPointerUp(engine::PointerEventData& e) {
    Forward(onPointerUp, e);
}
void UIEventListener::OnPointerClick(engine::PointerEventData& e) {
    Forward(onPointerClick, e);
}
void UIEventListener::OnSelect(engine::BaseEventData& e) {
    Forward(onSelect, e);
}
void UIEventListener::OnDeselect(engine::BaseEventData& e) {
    Forward(onDeselect, e);
}
void UIEventListener::OnScroll(engine::PointerEventData& e) {
    Forward(onScroll, e);
}
// Axis data is no pointer data: a handler here finds the move in eventData, while
// pointerEventData() returns null.
void UIEventListener::OnMove(engine::AxisEventData& e) {
    Forward(onMove, e);
}
void UIEventListener::OnUpdateSelected(engine::BaseEventData& e) {
    Forward(onUpdateSelected, e);
}
void UIEventListener::OnInitializePotentialDrag(engine::PointerEventData& e) {
    Forward(onInitializePotentialDrag, e);
}
void UIEventListener::OnBeginDrag(engine::PointerEventData& e) {
    Forward(onBeginDrag, e);
}
void UIEventListener::OnEndDrag(engine::PointerEventData& e) {
    Forward(onEndDrag, e);
}
void UIEventListener::OnSubmit(engine::BaseEventData& e) {
    Forward(onSubmit, e);
}
void UIEventListener::OnCancel(engine::BaseEventData& e) {
    Forward(onCancel, e);
}

}  // namespace quell
