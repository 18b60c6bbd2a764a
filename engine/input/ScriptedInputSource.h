#pragma once

#include <cstddef>
#include <cstdint>
#include <map>
#include <optional>
#include <set>
#include <string>
#include <string_view>

#include "engine/input/InputScript.h"
#include "engine/input/PointerTracker.h"
#include "engine/ui/InputSource.h"

namespace engine {

// Plays an input script, and lets tests drive pointers, axes and buttons directly. Install it
// like any source: BeginFrame from a FramePhase::Poll hook. Script times count from the first
// BeginFrame: frames by calls, seconds by Time::unscaledTime().
class ScriptedInputSource : public IInputSource {
public:
    ScriptedInputSource() = default;
    explicit ScriptedInputSource(InputScript script);

    bool finished() const { return next_ >= script_.actions.size(); }

    // Direct control, in screen pixels, for the current frame (call after BeginFrame).
    PointerTracker& pointers() { return tracker_; }
    void SetAxis(std::string_view axis,
                 float value);                  // also counts as its button going down when it leaves 0
    void PressButton(std::string_view button);  // down in this frame only
    void SetMousePresent(bool present) { mousePresent_ = present; }
    void SetTouchSupported(bool supported) { touchSupported_ = supported; }

    void BeginFrame() override;
    bool touchSupported() const override { return touchSupported_; }
    int touchCount() const override { return static_cast<int>(tracker_.touches().size()); }
    Touch GetTouch(int index) const override;
    bool mousePresent() const override { return mousePresent_; }
    glm::vec2 mousePosition() const override { return tracker_.mousePosition(); }
    glm::vec2 mouseScrollDelta() const override { return tracker_.scrollDelta(); }
    bool GetMouseButton(MouseButton b) const override { return tracker_.MouseHeld(b); }
    bool GetMouseButtonDown(MouseButton b) const override { return tracker_.MouseDownThisFrame(b); }
    bool GetMouseButtonUp(MouseButton b) const override { return tracker_.MouseUpThisFrame(b); }
    float GetAxisRaw(std::string_view axis) const override;
    bool GetButtonDown(std::string_view button) const override;

private:
    void Run(const ScriptAction& action);

    InputScript script_;
    std::size_t next_ = 0;
    std::int64_t frame_ = -1;
    std::optional<double> startTime_;
    PointerTracker tracker_;
    std::map<std::string, float, std::less<>> axes_;
    std::set<std::string, std::less<>> buttonsDown_;
    bool mousePresent_ = false;
    bool touchSupported_ = true;
};

}  // namespace engine
