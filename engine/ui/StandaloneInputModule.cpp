/*
 * Turns each frame's touches, mouse buttons and input axes into events on the objects under the
 * pointer and on the selected object. UpdateModule samples the mouse position, and
 * ShouldActivateModule compares the last two samples. Process first lets the selected object
 * update, then handles fingers or the mouse, then navigation if nobody has used the event yet.
 * Fingers and mouse buttons share ProcessPress but have separate releases; between the two, the
 * press and drag targets live in the pointer's PointerEventData. The last such record is also kept
 * in inputPointerEvent_, so that losing focus can end a drag.
 */
#include "engine/ui/StandaloneInputModule.h"

#include <cmath>

#include "engine/app/Time.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/ExecuteEvents.h"

namespace engine {

namespace {
bool NearlyZero(float v) {
    return std::fabs(v) < 1e-6f;
}
}  // namespace

// Without an event system this is false, so the callers carry on and make their own null checks.
bool StandaloneInputModule::ignoringForFocus() const {
    EventSystem* es = eventSystem();
    return es && !es->isFocused() && ShouldIgnoreEventsOnNoFocus();
}

void StandaloneInputModule::UpdateModule() {
    // Returning early also leaves both mouse samples alone, so the first focused frame measures
    // movement from the position held before the focus was lost.
    if (ignoringForFocus()) {
        // The release of a finger or button held while away never arrives: end the drag now.
        if (PointerEventData* p = inputPointerEvent_.get(); p && p->pointerDrag && p->dragging)
            ReleaseMouse(*p, p->pointerCurrentRaycast.gameObject.get());
        // ReleaseMouse stores the record again as its last step, so the reset has to come after
        // it. With the record gone, later unfocused frames find nothing to release and the drag
        // ends once.
        inputPointerEvent_.Reset();
        return;
    }
    // The old sample must be saved before the new one is read, or the two would be equal and mouse
    // movement could never activate the module.
    lastMousePosition_ = mousePosition_;
    mousePosition_ = input().mousePosition();
}

bool StandaloneInputModule::IsModuleSupported() const {
    return forceModuleActive || input().mousePresent() || input().touchSupported();
}

bool StandaloneInputModule::ShouldActivateModule() const {
    if (!PointerInputModule::ShouldActivateModule()) return false;
    const IInputSource& in = input();
    // Movement between the last two UpdateModule samples. Its squared length is compared with
    // exactly zero, so a shift of a single pixel is enough.
    const glm::vec2 moved = mousePosition_ - lastMousePosition_;
    return forceModuleActive || in.GetButtonDown(submitButton) || in.GetButtonDown(cancelButton) ||
           !NearlyZero(in.GetAxisRaw(horizontalAxis)) || !NearlyZero(in.GetAxisRaw(verticalAxis)) ||
           moved.x * moved.x + moved.y * moved.y > 0.0f || in.GetMouseButtonDown(MouseButton::Left) ||
           in.touchCount() > 0;
}

void StandaloneInputModule::ActivateModule() {
    if (ignoringForFocus()) return;
    PointerInputModule::ActivateModule();
    // Equal samples make the measured movement zero, so a jump made before activation does not
    // count as new movement.
    mousePosition_ = lastMousePosition_ = input().mousePosition();
    EventSystem* es = eventSystem();
    if (!es) return;
    // An existing selection is kept; the first selected object is just the fallback. If both are
    // null, null is passed on.
    GameObject* toSelect = es->currentSelectedGameObject();
    if (!toSelect) toSelect = es->firstSelectedGameObject();
    es->SetSelectedGameObject(toSelect, &GetBaseEventData());
}

void StandaloneInputModule::DeactivateModule() {
    PointerInputModule::DeactivateModule();
    ClearSelection();
}

void StandaloneInputModule::Process() {
    if (ignoringForFocus()) return;
    // A selected object that uses its update event keeps the keys to itself: neither move nor
    // submit is sent this frame. In the same way a used move holds back submit and cancel below.
    bool usedEvent = SendUpdateEventToSelectedObject();
    // Touch wins over the mouse: on a phone the mouse is the system's copy of the first finger.
    if (!ProcessTouchEvents() && input().mousePresent()) ProcessMouseEvent();
    EventSystem* es = eventSystem();
    if (es && es->sendNavigationEvents) {
        if (!usedEvent) usedEvent |= SendMoveEventToSelectedObject();
        if (!usedEvent) SendSubmitEventToSelectedObject();
    }
}

bool StandaloneInputModule::ProcessTouchEvents() {
    const IInputSource& in = input();
    const int count = in.touchCount();
    for (int i = 0; i < count; ++i) {
        const Touch touch = in.GetTouch(i);
        // Skipped here, but still part of the count returned at the end, so a frame with just an
        // indirect touch also leaves the mouse unprocessed.
        if (touch.type == TouchType::Indirect) continue;
        bool pressed = false, released = false;
        PointerEventData* pointer = GetTouchPointerEventData(touch, pressed, released);
        ProcessTouchPress(*pointer, pressed, released);
        // A handler may have cleared every record (the module deactivated); this one is then done.
        if (GetLastPointerEventData(touch.fingerId) != pointer) continue;
        // A released finger has already been sent its end-drag and exit, so moving or dragging it
        // again would bring the hover back. Its record is dropped only after those events have
        // used it.
        if (!released) {
            ProcessMove(*pointer);
            ProcessDrag(*pointer);
        } else {
            RemovePointerData(pointer);
        }
    }
    return count > 0;
}

void StandaloneInputModule::ProcessPress(PointerEventData& pointerEvent, GameObject* currentOverGo,
                                         bool enterAtPress) {
    pointerEvent.eligibleForClick = true;
    pointerEvent.delta = {0.0f, 0.0f};
    pointerEvent.dragging = false;
    // Set before the potential-drag event below, so that a handler such as Slider can turn the
    // threshold off for this press and have that last.
    pointerEvent.useDragThreshold = true;
    pointerEvent.pressPosition = pointerEvent.position;
    pointerEvent.pressRaycast = pointerEvent.pointerCurrentRaycast;
    // Held as a Ref and read again through get() at each step, because the handlers called in
    // between can change the scene.
    const Ref<GameObject> over(currentOverGo);

    // Comes before the down event, so that a selection made by a down handler is not undone here.
    DeselectIfSelectionChanged(over.get(), pointerEvent);
    // A finger has no hover before it lands: entering happens at the press.
    if (enterAtPress && pointerEvent.pointerEnter.get() != over.get())
        HandlePointerExitAndEnter(pointerEvent, over.get());

    // The press goes to the nearest down handler; failing one, the nearest click handler takes it.
    GameObject* newPressed = ExecuteEvents::ExecuteHierarchy<IPointerDownHandler>(over.get(), pointerEvent);
    if (!newPressed) newPressed = ExecuteEvents::GetEventHandler<IPointerClickHandler>(over.get());

    const double now = Time::unscaledTime();
    // Time is counted from press to press. A second press on the same object within
    // kMultiClickSeconds raises the count from 1 to 2, a third to 3; a late press, another object
    // or no target starts again at 1. lastPress has to be read before SetPointerPress takes the
    // new target.
    if (newPressed && newPressed == pointerEvent.lastPress.get()) {
        pointerEvent.clickCount =
            now - pointerEvent.clickTime < kMultiClickSeconds ? pointerEvent.clickCount + 1 : 1;
    } else {
        pointerEvent.clickCount = 1;
    }
    pointerEvent.SetPointerPress(newPressed);
    pointerEvent.rawPointerPress = over;
    pointerEvent.clickTime = now;

    // Looked up from the object that was hit, not from the press target, so the two can differ: a
    // button inside a draggable list takes the press while the list takes the drag.
    pointerEvent.pointerDrag = Ref<GameObject>(ExecuteEvents::GetEventHandler<IDragHandler>(over.get()));
    if (GameObject* drag = pointerEvent.pointerDrag.get())
        ExecuteEvents::Execute<IInitializePotentialDragHandler>(drag, pointerEvent);
    inputPointerEvent_ = Ref<PointerEventData>(&pointerEvent);
}

void StandaloneInputModule::ProcessTouchPress(PointerEventData& pointerEvent, bool pressed, bool released) {
    const Ref<GameObject> over = pointerEvent.pointerCurrentRaycast.gameObject;
    // Both flags can be set in one frame for a quick tap; the press has to run first, since the
    // release works on the targets it stores.
    if (pressed) ProcessPress(pointerEvent, over.get(), true);
    if (released) ProcessTouchRelease(pointerEvent, over.get());
}

void StandaloneInputModule::ProcessTouchRelease(PointerEventData& pointerEvent, GameObject* currentOverGo) {
    const Ref<GameObject> over(currentOverGo);
    ExecuteEvents::Execute<IPointerUpHandler>(pointerEvent.pointerPress(), pointerEvent);
    // The same lookup as at the press, made where the finger lifted. Pressing one button and
    // lifting over another gives two different objects and no click; lifting over another child of
    // the pressed button still finds that button.
    GameObject* clickHandler = ExecuteEvents::GetEventHandler<IPointerClickHandler>(over.get());
    if (pointerEvent.pointerPress() && pointerEvent.pointerPress() == clickHandler &&
        pointerEvent.eligibleForClick)
        ExecuteEvents::Execute<IPointerClickHandler>(pointerEvent.pointerPress(), pointerEvent);
    if (pointerEvent.pointerDrag && pointerEvent.dragging)
        ExecuteEvents::ExecuteHierarchy<IDropHandler>(over.get(), pointerEvent);

    pointerEvent.eligibleForClick = false;
    pointerEvent.SetPointerPress(nullptr);
    pointerEvent.rawPointerPress.Reset();

    // The press target is already cleared here, but dragging and pointerDrag stay set until the
    // end-drag handler has run, so it can still read them.
    if (pointerEvent.pointerDrag && pointerEvent.dragging)
        ExecuteEvents::Execute<IEndDragHandler>(pointerEvent.pointerDrag.get(), pointerEvent);
    pointerEvent.dragging = false;
    pointerEvent.pointerDrag.Reset();

    // The finger is gone, so it hovers nothing any more.
    HandlePointerExitAndEnter(pointerEvent, nullptr);
    inputPointerEvent_ = Ref<PointerEventData>(&pointerEvent);
}

void StandaloneInputModule::ProcessMouseEvent(int id) {
    const MouseState& mouse = GetMousePointerEventData(id);
    const MouseButtonEventData left = mouse.GetButtonState(InputButton::Left);
    const MouseButtonEventData right = mouse.GetButtonState(InputButton::Right);
    const MouseButtonEventData middle = mouse.GetButtonState(InputButton::Middle);
    PointerEventData& leftData = *left.buttonData;

    currentFocused_ = leftData.pointerCurrentRaycast.gameObject;
    // Each button handles its press or release before its drag, so a button let go this frame has
    // dragging cleared by the time ProcessDrag runs. ProcessMove is called with the left button's
    // record alone.
    ProcessMousePress(left);
    ProcessMove(leftData);
    ProcessDrag(leftData);
    ProcessMousePress(right);
    ProcessDrag(*right.buttonData);
    ProcessMousePress(middle);
    ProcessDrag(*middle.buttonData);

    if (leftData.IsScrolling()) {
        // Scrolling goes to the nearest scroll handler above whatever is under the pointer,
        // whether or not a button is held.
        GameObject* scroll =
            ExecuteEvents::GetEventHandler<IScrollHandler>(leftData.pointerCurrentRaycast.gameObject.get());
        ExecuteEvents::ExecuteHierarchy<IScrollHandler>(scroll, leftData);
    }
}

void StandaloneInputModule::ProcessMousePress(const MouseButtonEventData& data) {
    PointerEventData& pointerEvent = *data.buttonData;
    const Ref<GameObject> over = pointerEvent.pointerCurrentRaycast.gameObject;
    // A mouse already hovers before it presses, through ProcessMove, so no enter is asked for
    // here.
    if (data.PressedThisFrame()) ProcessPress(pointerEvent, over.get(), false);
    if (data.ReleasedThisFrame()) ReleaseMouse(pointerEvent, over.get());
}

// Also called by UpdateModule when the focus is lost in mid-drag, then with the object found by
// the record's last raycast.
void StandaloneInputModule::ReleaseMouse(PointerEventData& pointerEvent, GameObject* currentOverGo) {
    const Ref<GameObject> over(currentOverGo);
    ExecuteEvents::Execute<IPointerUpHandler>(pointerEvent.pointerPress(), pointerEvent);
    GameObject* clickHandler = ExecuteEvents::GetEventHandler<IPointerClickHandler>(over.get());
    if (pointerEvent.pointerPress() && pointerEvent.pointerPress() == clickHandler &&
        pointerEvent.eligibleForClick)
        ExecuteEvents::Execute<IPointerClickHandler>(pointerEvent.pointerPress(), pointerEvent);
    else if (pointerEvent.pointerDrag && pointerEvent.dragging)
        ExecuteEvents::ExecuteHierarchy<IDropHandler>(over.get(), pointerEvent);

    pointerEvent.eligibleForClick = false;
    pointerEvent.SetPointerPress(nullptr);
    pointerEvent.rawPointerPress.Reset();

    if (pointerEvent.pointerDrag && pointerEvent.dragging)
        ExecuteEvents::Execute<IEndDragHandler>(pointerEvent.pointerDrag.get(), pointerEvent);
    pointerEvent.dragging = false;
    pointerEvent.pointerDrag.Reset();

    // Hover was held on the pressed object during the drag; it moves to what is under the pointer now.
    if (over.get() != pointerEvent.pointerEnter.get()) {
        // Passing null first leaves the old hover completely before the new object is entered.
        HandlePointerExitAndEnter(pointerEvent, nullptr);
        HandlePointerExitAndEnter(pointerEvent, over.get());
    }
    inputPointerEvent_ = Ref<PointerEventData>(&pointerEvent);
}

bool StandaloneInputModule::SendUpdateEventToSelectedObject() {
    EventSystem* es = eventSystem();
    // With nothing selected the answer is false, so navigation is not held back.
    if (!es || !es->currentSelectedGameObject()) return false;
    BaseEventData& data = GetBaseEventData();
    ExecuteEvents::Execute<IUpdateSelectedHandler>(es->currentSelectedGameObject(), data);
    return data.used();
}

glm::vec2 StandaloneInputModule::GetRawMoveVector() const {
    const IInputSource& in = input();
    glm::vec2 move{in.GetAxisRaw(horizontalAxis), in.GetAxisRaw(verticalAxis)};
    // A key that just went down moves a whole step at once, however the axis ramps.
    if (in.GetButtonDown(horizontalAxis)) {
        // Only the sign is kept: a ramping axis at 0.1 becomes 1, and -0.05 becomes -1. An axis at
        // exactly 0 stays 0.
        if (move.x < 0) move.x = -1.0f;
        if (move.x > 0) move.x = 1.0f;
    }
    if (in.GetButtonDown(verticalAxis)) {
        if (move.y < 0) move.y = -1.0f;
        if (move.y > 0) move.y = 1.0f;
    }
    return move;
}

bool StandaloneInputModule::SendMoveEventToSelectedObject() {
    const double now = Time::unscaledTime();
    const glm::vec2 movement = GetRawMoveVector();
    if (NearlyZero(movement.x) && NearlyZero(movement.y)) {
        // Letting go resets the count but not the last direction or time, so fast taps are still
        // limited to inputActionsPerSecond.
        consecutiveMoveCount_ = 0;
        return false;
    }
    // A positive dot product means less than 90 degrees between the two directions. Turning from
    // right to up gives 0, which counts as a new direction and skips the longer delay.
    const bool similarDir = movement.x * lastMoveVector_.x + movement.y * lastMoveVector_.y > 0.0f;
    // A held direction waits longer before its first repeat than between repeats.
    const double wait = similarDir && consecutiveMoveCount_ == 1 ? repeatDelay : 1.0 / inputActionsPerSecond;
    if (now <= prevActionTime_ + wait) return false;

    AxisEventData& axis = GetAxisEventData(movement.x, movement.y, 0.6f);
    if (axis.moveDir == MoveDirection::None) {
        consecutiveMoveCount_ = 0;
        return axis.used();
    }
    EventSystem* es = eventSystem();
    ExecuteEvents::Execute<IMoveHandler>(es ? es->currentSelectedGameObject() : nullptr, axis);
    // A new direction restarts at 0 and becomes 1 below, which is the count that selects
    // repeatDelay for the next step. The step is counted even when nothing is selected.
    if (!similarDir) consecutiveMoveCount_ = 0;
    ++consecutiveMoveCount_;
    prevActionTime_ = now;
    lastMoveVector_ = movement;
    return axis.used();
}

bool StandaloneInputModule::SendSubmitEventToSelectedObject() {
    EventSystem* es = eventSystem();
    if (!es || !es->currentSelectedGameObject()) return false;
    BaseEventData& data = GetBaseEventData();
    if (input().GetButtonDown(submitButton))
        ExecuteEvents::Execute<ISubmitHandler>(es->currentSelectedGameObject(), data);
    // The selection is read again, because the submit handler may have changed it. Both events
    // share one data record, so use by either is reported.
    if (input().GetButtonDown(cancelButton))
        ExecuteEvents::Execute<ICancelHandler>(es->currentSelectedGameObject(), data);
    return data.used();
}

}  // namespace engine
