#pragma once

#include <vector>

#include <glm/vec2.hpp>
#include <glm/vec3.hpp>

#include "engine/object/Object.h"
#include "engine/object/Ref.h"

namespace engine {

class BaseInputModule;
class BaseRaycaster;
class Camera;
class EventSystem;
class GameObject;

// One hit of a raycast. `depth` is the hit's place in the global draw order (higher is drawn
// later, so on top); results of one pointer are sorted topmost first.
struct RaycastResult {
    Ref<GameObject> gameObject;
    Ref<BaseRaycaster> module;
    float distance = 0.0f;
    int index = 0;  // place in its raycaster's own list
    int depth = 0;
    glm::vec3 worldPosition{0.0f};
    glm::vec3 worldNormal{0.0f, 0.0f, -1.0f};
    glm::vec2 screenPosition{0.0f};

    bool isValid() const;
    void Clear() { *this = RaycastResult{}; }
};

// What every event carries. Event data are Objects so that modules and game code can keep a
// Ref to a pointer record that the module may drop.
class BaseEventData : public Object {
public:
    explicit BaseEventData(EventSystem* eventSystem);

    // A handler marks the event used; navigation stops there.
    void Use() { used_ = true; }
    bool used() const { return used_; }
    void Reset() { used_ = false; }

    EventSystem* eventSystem() const;
    BaseInputModule* currentInputModule() const;
    GameObject* selectedObject() const;
    void SetSelectedObject(GameObject* selected);

private:
    Ref<EventSystem> eventSystem_;
    bool used_ = false;
};

enum class MoveDirection { Left, Up, Right, Down, None };

class AxisEventData : public BaseEventData {
public:
    using BaseEventData::BaseEventData;
    glm::vec2 moveVector{0.0f};
    MoveDirection moveDir = MoveDirection::None;
};

enum class InputButton { Left = 0, Right = 1, Middle = 2 };

// The record of one pointer: a finger, or one mouse button. Positions are screen pixels, origin
// bottom-left. Object fields are weak: an object destroyed mid-gesture simply reads as gone.
class PointerEventData : public BaseEventData {
public:
    using BaseEventData::BaseEventData;

    int pointerId = -1;  // finger id, or a negative id per mouse button
    InputButton button = InputButton::Left;
    glm::vec2 position{0.0f};
    glm::vec2 delta{0.0f};  // since the previous frame
    glm::vec2 pressPosition{0.0f};
    glm::vec2 scrollDelta{0.0f};

    RaycastResult pointerCurrentRaycast;  // what is under the pointer now
    RaycastResult pressRaycast;           // what was under it when it went down

    Ref<GameObject> pointerEnter;          // the object the pointer is over (that got enter)
    Ref<GameObject> rawPointerPress;       // the object under the pointer at the press, handler or not
    Ref<GameObject> pointerDrag;           // the drag handler of this gesture
    Ref<GameObject> lastPress;             // the press target before the current one
    std::vector<Ref<GameObject>> hovered;  // every object that got enter and no exit yet

    bool eligibleForClick = false;
    bool dragging = false;
    bool useDragThreshold = true;
    int clickCount = 0;
    double clickTime = 0.0;  // unscaled seconds of the last press

    // The object that handled the press (or the click handler above the hit). Setting it keeps the
    // previous target as lastPress, so a release, which clears it, leaves the released one there.
    GameObject* pointerPress() const { return pointerPress_.get(); }
    const Ref<GameObject>& pointerPressRef() const { return pointerPress_; }
    void SetPointerPress(GameObject* target);

    bool IsPointerMoving() const;
    bool IsScrolling() const;
    Camera* enterEventCamera() const;
    Camera* pressEventCamera() const;

private:
    Ref<GameObject> pointerPress_;
};

}  // namespace engine
