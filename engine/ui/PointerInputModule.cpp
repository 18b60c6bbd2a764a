/*
 * Keeps one record per pointer id from frame to frame, refreshes it from touch or mouse input, and
 * turns the changes into hover and drag events. The touch and mouse getters come first in a pass:
 * they set the position, delta and current raycast that ProcessMove and ProcessDrag then read. A
 * dropped record moves from pointerData_ to retired_, so raw pointers to it hold until LateUpdate
 * empties that list. What a finger's next record needs to count a double tap passes through
 * clickHistory_.
 */
#include "engine/ui/PointerInputModule.h"

#include "engine/app/Time.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/ExecuteEvents.h"

namespace engine {

bool PointerInputModule::MouseState::AnyPressesThisFrame() const {
    for (const auto& b : buttons_)
        if (b.PressedThisFrame()) return true;
    return false;
}

bool PointerInputModule::MouseState::AnyReleasesThisFrame() const {
    for (const auto& b : buttons_)
        if (b.ReleasedThisFrame()) return true;
    return false;
}

// A true result warns the caller that the record has no earlier position to measure a delta from.
// Without `create`, an unknown id leaves `data` null.
bool PointerInputModule::GetPointerData(int id, PointerEventData*& data, bool create) {
    auto it = pointerData_.find(id);
    if (it != pointerData_.end()) {
        data = it->second.get();
        return false;
    }
    if (!create) {
        data = nullptr;
        return false;
    }
    auto record = std::make_unique<PointerEventData>(eventSystem());
    record->pointerId = id;
    // A second tap gets a new record, so it takes over the first tap's target, time and count:
    // with a stored count of 1 it starts at 1 rather than 0.
    if (auto h = clickHistory_.find(id); h != clickHistory_.end()) {
        record->lastPress = h->second.lastPress;
        record->clickTime = h->second.clickTime;
        record->clickCount = h->second.clickCount;
    }
    data = record.get();
    pointerData_[id] = std::move(record);
    return true;
}

PointerEventData* PointerInputModule::GetLastPointerEventData(int id) const {
    auto it = pointerData_.find(id);
    return it == pointerData_.end() ? nullptr : it->second.get();
}

void PointerInputModule::RemovePointerData(PointerEventData* data) {
    if (!data) return;
    auto it = pointerData_.find(data->pointerId);
    // The id alone is not enough: a record already retired may share its id with a newer one, and
    // that newer one must stay in the map.
    if (it == pointerData_.end() || it->second.get() != data) return;
    // The press target is cleared at a release, so the one to remember is the last press.
    Ref<GameObject> last = data->pointerPressRef() ? data->pointerPressRef() : data->lastPress;
    clickHistory_[data->pointerId] = {last, data->clickTime, data->clickCount};
    retired_.push_back(std::move(it->second));
    pointerData_.erase(it);
}

void PointerInputModule::LateUpdate() {
    retired_.clear();
}

void PointerInputModule::RaycastPointer(PointerEventData& data) {
    EventSystem* es = eventSystem();
    if (!es) {
        data.pointerCurrentRaycast.Clear();
        return;
    }
    es->RaycastAll(data, raycastResultCache_);
    data.pointerCurrentRaycast = FindFirstRaycast(raycastResultCache_);
    raycastResultCache_.clear();
}

PointerEventData* PointerInputModule::GetTouchPointerEventData(const Touch& touch, bool& pressed,
                                                               bool& released) {
    PointerEventData* data = nullptr;
    const bool created = GetPointerData(touch.fingerId, data, true);
    data->Reset();
    // A record made just now counts as a press even without the touch's own flag, for example when
    // ClearSelection dropped the record of a finger that is still down.
    pressed = created || touch.pressedThisFrame;
    released = touch.releasedThisFrame;
    if (created) data->position = touch.position;
    // Must run before the position is overwritten: a finger going from (100, 50) to (104, 50)
    // gives (4, 0). A press gets no delta, since the old position may belong to an earlier touch.
    data->delta = pressed ? glm::vec2(0.0f) : touch.position - data->position;
    data->position = touch.position;
    data->button = InputButton::Left;
    if (touch.phase == TouchPhase::Canceled)
        data->pointerCurrentRaycast.Clear();  // a cancelled touch is over nothing: no click, no drop
    else
        RaycastPointer(*data);
    return data;
}

FramePressState PointerInputModule::StateForMouseButton(MouseButton button) const {
    const bool pressed = input().GetMouseButtonDown(button);
    const bool released = input().GetMouseButtonUp(button);
    // Both edges are tested first, or a click shorter than a frame would read as a press with no
    // release.
    if (pressed && released) return FramePressState::PressedAndReleased;
    if (pressed) return FramePressState::Pressed;
    if (released) return FramePressState::Released;
    return FramePressState::NotChanged;
}

// Press, drag and click fields are left out because each button runs its own gesture.
void PointerInputModule::CopyFromTo(const PointerEventData& from, PointerEventData& to) {
    to.position = from.position;
    to.delta = from.delta;
    to.scrollDelta = from.scrollDelta;
    to.pointerCurrentRaycast = from.pointerCurrentRaycast;
    to.pointerEnter = from.pointerEnter;
}

// The left record leads: it alone is raycast and the other two copy the result, so one cast serves
// all three buttons. The next call overwrites the returned state.
const PointerInputModule::MouseState& PointerInputModule::GetMousePointerEventData(int /*id*/) {
    PointerEventData* left = nullptr;
    const bool created = GetPointerData(kMouseLeftId, left, true);
    left->Reset();
    const glm::vec2 pos = input().mousePosition();
    if (created) left->position = pos;
    left->delta = pos - left->position;
    left->position = pos;
    left->scrollDelta = input().mouseScrollDelta();
    left->button = InputButton::Left;
    RaycastPointer(*left);

    PointerEventData* right = nullptr;
    GetPointerData(kMouseRightId, right, true);
    right->Reset();
    CopyFromTo(*left, *right);
    right->button = InputButton::Right;

    PointerEventData* middle = nullptr;
    GetPointerData(kMouseMiddleId, middle, true);
    middle->Reset();
    CopyFromTo(*left, *middle);
    middle->button = InputButton::Middle;

    mouseState_.SetButtonState(InputButton::Left, StateForMouseButton(MouseButton::Left), left);
    mouseState_.SetButtonState(InputButton::Right, StateForMouseButton(MouseButton::Right), right);
    mouseState_.SetButtonState(InputButton::Middle, StateForMouseButton(MouseButton::Middle), middle);
    return mouseState_;
}

bool PointerInputModule::ShouldStartDrag(glm::vec2 pressPosition, glm::vec2 currentPosition, float threshold,
                                         bool useDragThreshold) {
    if (!useDragThreshold) return true;
    const glm::vec2 d = pressPosition - currentPosition;
    // Squares are compared to spare the square root: with a threshold of 10, a move of (6, 8)
    // gives 36 + 64 = 100 and just starts the drag.
    return d.x * d.x + d.y * d.y >= threshold * threshold;
}

void PointerInputModule::ProcessMove(PointerEventData& data) {
    HandlePointerExitAndEnter(data, data.pointerCurrentRaycast.gameObject.get());
}

void PointerInputModule::ProcessDrag(PointerEventData& data) {
    if (!data.IsPointerMoving() || !data.pointerDrag) return;
    EventSystem* es = eventSystem();
    const float threshold = es ? static_cast<float>(es->pixelDragThreshold) : 0.0f;
    if (!data.dragging &&
        ShouldStartDrag(data.pressPosition, data.position, threshold, data.useDragThreshold)) {
        ExecuteEvents::Execute<IBeginDragHandler>(data.pointerDrag.get(), data);
        data.dragging = true;
    }
    if (!data.dragging) return;
    // Dragging something other than what was pressed ends the press: it is told the pointer is up.
    if (data.pointerPressRef() != data.pointerDrag) {
        // The up event needs the old target, so it goes out before SetPointerPress clears it. A
        // button pressed inside a scrolling list is let go this way once the list drags, and is no
        // longer eligible for a click.
        ExecuteEvents::Execute<IPointerUpHandler>(data.pointerPress(), data);
        data.eligibleForClick = false;
        data.SetPointerPress(nullptr);
        data.rawPointerPress.Reset();
    }
    ExecuteEvents::Execute<IDragHandler>(data.pointerDrag.get(), data);
}

void PointerInputModule::DeselectIfSelectionChanged(GameObject* currentOverGo, BaseEventData& pointerEvent) {
    EventSystem* es = eventSystem();
    if (!es) return;
    // This only clears, and never selects the new object. The selection survives when the handler
    // found here is the one already selected; if none is found, it goes.
    GameObject* selectable = ExecuteEvents::GetEventHandler<ISelectHandler>(currentOverGo);
    if (selectable != es->currentSelectedGameObject()) es->SetSelectedGameObject(nullptr, &pointerEvent);
}

void PointerInputModule::ClearSelection() {
    BaseEventData& base = GetBaseEventData();
    // Handlers of the exits may touch the records: work on a snapshot of weak handles.
    std::vector<Ref<PointerEventData>> records;
    for (auto& [id, data] : pointerData_) records.emplace_back(data.get());
    for (const auto& r : records)
        if (PointerEventData* d = r.get()) HandlePointerExitAndEnter(*d, nullptr);
    // Retired rather than destroyed, since a caller further up may still be dispatching one of
    // them. Unlike RemovePointerData, this writes no click history.
    for (auto& [id, data] : pointerData_) retired_.push_back(std::move(data));
    pointerData_.clear();
    if (EventSystem* es = eventSystem()) es->SetSelectedGameObject(nullptr, &base);
}

bool PointerInputModule::IsPointerOverGameObject(int pointerId) const {
    PointerEventData* last = GetLastPointerEventData(pointerId);
    // An unknown id counts as over nothing, and so does a pointer whose entered object was
    // destroyed.
    return last && last->pointerEnter;
}

}  // namespace engine
