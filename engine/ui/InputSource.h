#pragma once

#include <string_view>

#include <glm/vec2.hpp>

#include "engine/object/Object.h"

namespace engine {

enum class TouchPhase { Began, Moved, Stationary, Ended, Canceled };

// Indirect touches come from a touchpad rather than the screen; they point at nothing.
enum class TouchType { Direct, Indirect };

enum class MouseButton { Left = 0, Right = 1, Middle = 2 };
inline constexpr int kMouseButtonCount = 3;

// One finger as seen in the current frame. Positions are screen pixels, origin bottom-left, y up.
struct Touch {
    int fingerId = 0;
    glm::vec2 position{0.0f};
    glm::vec2 deltaPosition{0.0f};  // since the previous frame; zero in the frame it began
    TouchPhase phase = TouchPhase::Began;
    TouchType type = TouchType::Direct;
    // A finger that goes down and up within one frame has both set (and phase Ended).
    bool pressedThisFrame = false;
    bool releasedThisFrame = false;
};

// What the event system reads each frame: fingers, the mouse and the navigation axes and buttons.
// Implementations are fed during FramePhase::Poll and keep their answers fixed for the rest of the
// frame. Axis names: "Horizontal", "Vertical"; button names: "Submit", "Cancel" (an axis name as a
// button means one of its keys went down this frame), and "key a" .. "key z", "key 0" .. "key 9"
// for a letter or digit key that went down this frame.
class IInputSource : public Object {
public:
    IInputSource() : Object("InputSource") {}

    // Starts a new frame: clears the this-frame flags and drops fingers that ended last frame.
    virtual void BeginFrame() = 0;

    virtual bool touchSupported() const = 0;
    virtual int touchCount() const = 0;
    virtual Touch GetTouch(int index) const = 0;

    virtual bool mousePresent() const = 0;
    virtual glm::vec2 mousePosition() const = 0;
    virtual glm::vec2 mouseScrollDelta() const = 0;  // y > 0 scrolls up
    virtual bool GetMouseButton(MouseButton button) const = 0;
    virtual bool GetMouseButtonDown(MouseButton button) const = 0;
    virtual bool GetMouseButtonUp(MouseButton button) const = 0;

    virtual float GetAxisRaw(std::string_view axis) const = 0;  // -1, 0 or 1
    virtual bool GetButtonDown(std::string_view button) const = 0;
};

}  // namespace engine
