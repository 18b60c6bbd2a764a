#pragma once

#include <array>
#include <deque>
#include <vector>

#include <glm/vec2.hpp>

#include "engine/ui/InputSource.h"

namespace engine {

// Turns a stream of raw pointer events (fingers and mouse buttons, positions in screen pixels)
// into the per-frame state an input source reports. Events that cannot share a frame with what
// already happened to the same pointer (a second press after a release) wait for the next frame,
// so no press or release is ever lost.
class PointerTracker {
public:
    // Ends the previous frame: fingers that ended are dropped, this-frame flags clear, and events
    // held back from the previous frame are applied.
    void BeginFrame();

    // When off, only the first finger down counts; others are ignored until they lift, and
    // fingers beyond the first are cancelled at once when it is switched off.
    void SetMultiTouchEnabled(bool enabled);
    bool multiTouchEnabled() const { return multiTouch_; }

    void FingerDown(int fingerId, glm::vec2 position, TouchType type = TouchType::Direct);
    void FingerMove(int fingerId, glm::vec2 position);
    void FingerUp(int fingerId, glm::vec2 position);
    void FingerUp(int fingerId);  // where it last was
    void FingerCancel(int fingerId);
    bool IsFingerDown(int fingerId) const;

    void MouseMove(glm::vec2 position);
    void MouseDown(MouseButton button);
    void MouseUp(MouseButton button);
    void MouseScroll(glm::vec2 delta);
    // Releases every held button and cancels every finger (focus lost, source switched).
    void ReleaseAll();

    const std::vector<Touch>& touches() const { return touches_; }
    glm::vec2 mousePosition() const { return mousePosition_; }
    glm::vec2 scrollDelta() const { return scroll_; }
    bool MouseHeld(MouseButton b) const { return mouse_[Index(b)].held; }
    bool MouseDownThisFrame(MouseButton b) const { return mouse_[Index(b)].down; }
    bool MouseUpThisFrame(MouseButton b) const { return mouse_[Index(b)].up; }

private:
    enum class Kind { FingerDown, FingerMove, FingerUp, FingerCancel, MouseMove, MouseDown, MouseUp };
    static bool IsMouse(Kind k) { return k == Kind::MouseMove || k == Kind::MouseDown || k == Kind::MouseUp; }
    struct Pending {
        Kind kind;
        int id;  // finger id or mouse button index
        glm::vec2 position;
        TouchType type;
        bool hasPosition = true;
    };
    struct ButtonState {
        bool held = false, down = false, up = false;
    };

    static int Index(MouseButton b) { return static_cast<int>(b); }
    void Submit(const Pending& e);
    void Apply(const Pending& e);
    bool MustWait(const Pending& e) const;
    Touch* Find(int fingerId);
    const Touch* Find(int fingerId) const;
    bool IsIgnored(int fingerId) const;
    void Forget(int fingerId);

    std::vector<Touch> touches_;
    std::vector<glm::vec2> frameStart_;  // position of each touch at the start of the frame
    std::vector<int> ignored_;           // fingers down while multi-touch was off
    std::deque<Pending> waiting_;        // for the next frame
    std::array<ButtonState, kMouseButtonCount> mouse_{};
    glm::vec2 mousePosition_{0.0f};
    glm::vec2 scroll_{0.0f};
    bool multiTouch_ = true;
};

}  // namespace engine
