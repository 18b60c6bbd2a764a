#pragma once

#include <string>

#include <cstdint>
#include <functional>
#include <map>
#include <string_view>

#include "engine/input/PointerTracker.h"
#include "engine/ui/InputSource.h"

union SDL_Event;

namespace engine {

// Input from SDL: the mouse, the fingers of touch devices and the keyboard's navigation keys
// (arrows or WASD for the axes, Return, keypad Enter or Space for "Submit", Escape for "Cancel").
// Mouse and touch are kept apart: SDL's emulation of one by the other is switched off, so a tap
// never arrives twice. Positions become screen pixels (Screen::width x Screen::height) with the
// origin bottom-left.
//
// SDL has one event queue, so one place polls it: PumpSdlEvents (or the window owner, which then
// calls BeginFrame once per frame and HandleEvent for every event).
class SdlInputSource : public IInputSource {
public:
    SdlInputSource();

    // Turns SDL's mouse<->touch emulation off; call before SDL_Init (the constructor calls it too).
    static void ApplyHints();

    void HandleEvent(const SDL_Event& event);

    void BeginFrame() override;
    bool touchSupported() const override;
    int touchCount() const override { return static_cast<int>(tracker_.touches().size()); }
    Touch GetTouch(int index) const override;
    bool mousePresent() const override { return true; }
    glm::vec2 mousePosition() const override { return tracker_.mousePosition(); }
    glm::vec2 mouseScrollDelta() const override { return tracker_.scrollDelta(); }
    bool GetMouseButton(MouseButton b) const override { return tracker_.MouseHeld(b); }
    bool GetMouseButtonDown(MouseButton b) const override { return tracker_.MouseDownThisFrame(b); }
    bool GetMouseButtonUp(MouseButton b) const override { return tracker_.MouseUpThisFrame(b); }
    float GetAxisRaw(std::string_view axis) const override;
    bool GetButtonDown(std::string_view button) const override;

    const PointerTracker& tracker() const { return tracker_; }

private:
    enum Key { kLeft, kRight, kUp, kDown, kSubmit, kCancel, kKeyCount };
    glm::vec2 WindowToScreen(std::uint32_t windowId, float x, float y) const;
    int FingerIndex(std::int64_t sdlFinger, bool create);

    PointerTracker tracker_;
    std::map<std::int64_t, int> fingers_;  // SDL finger id -> the small id the game sees
    bool held_[kKeyCount] = {};
    bool downThisFrame_[kKeyCount] = {};
    // Letter and digit keys pressed this frame, as the button names "key a" .. "key z", "key 0" ..
    std::string charsDown_;
};

// Starts the input frame, then polls every pending SDL event, feeding it to `input` (when given)
// and handing it to `onEvent` (quit, window and focus events are the window owner's). Call it from
// a FramePhase::Poll hook.
void PumpSdlEvents(SdlInputSource* input, const std::function<void(const SDL_Event&)>& onEvent);

}  // namespace engine
