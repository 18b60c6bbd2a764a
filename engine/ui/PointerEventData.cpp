/*
 * Answers questions about an input event from references to the event system, the raycasters and
 * the pressed object. Each reference is looked up anew on every call and tested before use, so an
 * event that outlives one of them yields null instead of a dangling pointer. Selection is not
 * stored here but read from and passed on to the event system.
 */
#include "engine/ui/PointerEventData.h"

#include "engine/scene/GameObject.h"
#include "engine/ui/BaseRaycaster.h"
#include "engine/ui/EventSystem.h"

namespace engine {

bool RaycastResult::isValid() const {
    return module && gameObject;
}

BaseEventData::BaseEventData(EventSystem* eventSystem) : Object("EventData"), eventSystem_(eventSystem) {}

EventSystem* BaseEventData::eventSystem() const {
    return eventSystem_.get();
}

BaseInputModule* BaseEventData::currentInputModule() const {
    EventSystem* es = eventSystem_.get();
    return es ? es->currentInputModule() : nullptr;
}

GameObject* BaseEventData::selectedObject() const {
    EventSystem* es = eventSystem_.get();
    return es ? es->currentSelectedGameObject() : nullptr;
}

void BaseEventData::SetSelectedObject(GameObject* selected) {
    if (EventSystem* es = eventSystem_.get()) es->SetSelectedGameObject(selected, this);
}

void PointerEventData::SetPointerPress(GameObject* target) {
    // Setting the same target twice must not overwrite lastPress. Going from A to B leaves A in
    // lastPress; clearing to null then leaves B there.
    if (pointerPress_.get() == target) return;
    lastPress = pointerPress_;
    pointerPress_ = Ref<GameObject>(target);
}

bool PointerEventData::IsPointerMoving() const {
    // The squared length is enough for a test against zero, and there is no threshold: a move of a
    // fraction of a pixel counts.
    return delta.x * delta.x + delta.y * delta.y > 0.0f;
}

bool PointerEventData::IsScrolling() const {
    return scrollDelta.x * scrollDelta.x + scrollDelta.y * scrollDelta.y > 0.0f;
}

Camera* PointerEventData::enterEventCamera() const {
    BaseRaycaster* r = pointerCurrentRaycast.module.get();
    return r ? r->eventCamera() : nullptr;
}

Camera* PointerEventData::pressEventCamera() const {
    // Uses the raycast stored for the press, so the camera can differ from enterEventCamera once
    // the pointer is over something else.
    BaseRaycaster* r = pressRaycast.module.get();
    return r ? r->eventCamera() : nullptr;
}

}  // namespace engine
