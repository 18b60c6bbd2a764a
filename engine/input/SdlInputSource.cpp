/*
 * Turns SDL's event stream into input state that can be asked about once per frame. PumpSdlEvents
 * first calls BeginFrame, which drops what lasted one frame, then passes each queued event to
 * HandleEvent. Mouse and finger events go on to tracker_, key events into held_, downThisFrame_
 * and charsDown_. The query methods just read that state, so their answers are up to date once the
 * frame's events have been pumped.
 */
#include "engine/input/SdlInputSource.h"

#include <SDL.h>

#include <algorithm>
#include <set>
#include <string>

#include "engine/app/Application.h"
#include "engine/object/Log.h"
#include "engine/scene/Screen.h"

namespace engine {

namespace {

// Warns once per name for the life of the process, because a query made every frame would
// otherwise flood the log.
void WarnUnknownName(std::string_view kind, std::string_view name) {
    static std::set<std::string, std::less<>> warned;
    if (warned.find(name) != warned.end()) return;
    warned.emplace(name);
    Log::Warning("input: unknown {} \"{}\" reads as idle", kind, name);
}

}  // namespace

SdlInputSource::SdlInputSource() {
    ApplyHints();
}

void SdlInputSource::ApplyHints() {
    SDL_SetHint(SDL_HINT_TOUCH_MOUSE_EVENTS, "0");
    SDL_SetHint(SDL_HINT_MOUSE_TOUCH_EVENTS, "0");
}

bool SdlInputSource::touchSupported() const {
    return SDL_GetNumTouchDevices() > 0;
}

// The index is a position in the current touch list, not a finger id. Out of range logs an error
// and gives a default Touch, so the caller gets no exception.
Touch SdlInputSource::GetTouch(int index) const {
    const auto& touches = tracker_.touches();
    if (index < 0 || index >= static_cast<int>(touches.size())) {
        Log::Error("input: touch index {} out of range (touch count {})", index, touches.size());
        return {};
    }
    return touches[static_cast<std::size_t>(index)];
}

// Has to run before the frame's events are handled, or it would wipe their presses. held_ is left
// alone: a key that stays down must keep reading as held until its release arrives.
void SdlInputSource::BeginFrame() {
    if (Application* app = Application::Current()) tracker_.SetMultiTouchEnabled(app->multiTouchEnabled);
    tracker_.BeginFrame();
    for (bool& d : downThisFrame_) d = false;
    charsDown_.clear();
}

// Maps SDL's finger id to a small one. With `create` false an unknown finger gives -1 and nothing
// is stored.
int SdlInputSource::FingerIndex(std::int64_t sdlFinger, bool create) {
    auto it = fingers_.find(sdlFinger);
    if (it != fingers_.end()) return it->second;
    if (!create) return -1;
    // The lowest free id, as a phone numbers its fingers.
    int id = 0;
    // With ids 0 and 1 in use, lifting finger 0 frees its id; the next finger down gets 0 again
    // while the other keeps 1.
    while (std::any_of(fingers_.begin(), fingers_.end(), [id](const auto& kv) { return kv.second == id; }))
        ++id;
    fingers_[sdlFinger] = id;
    return id;
}

// Scales and flips y. With an 800x600 window and a 1600x1200 screen both scales are 2, so (100, 0)
// in the top row becomes (200, 1199). If the window is not found the scale stays 1.
glm::vec2 SdlInputSource::WindowToScreen(std::uint32_t windowId, float x, float y) const {
    // Window coordinates are points; the screen is in drawable pixels (they differ on high-DPI).
    float sx = 1.0f, sy = 1.0f;
    if (SDL_Window* window = SDL_GetWindowFromID(windowId)) {
        int w = 0, h = 0;
        SDL_GetWindowSize(window, &w, &h);
        // Guards the divisions below against a zero size, and keeps a screen size not yet set from
        // scaling everything to 0.
        if (w > 0 && h > 0 && Screen::width > 0 && Screen::height > 0) {
            sx = static_cast<float>(Screen::width) / static_cast<float>(w);
            sy = static_cast<float>(Screen::height) / static_cast<float>(h);
        }
    }
    return {x * sx, static_cast<float>(Screen::height) - 1.0f - y * sy};
}

void SdlInputSource::HandleEvent(const SDL_Event& e) {
    auto setKey = [this](SDL_Keycode key, bool down, bool repeat) {
        // SDL's codes for letters and digits equal their ASCII values, so the cast gives the
        // character GetButtonDown looks for. This comes before the switch because keys without a
        // navigation role return from there.
        if (down && !repeat && ((key >= SDLK_a && key <= SDLK_z) || (key >= SDLK_0 && key <= SDLK_9)))
            charsDown_.push_back(static_cast<char>(key));
        Key k;
        switch (key) {
            case SDLK_LEFT:
            case SDLK_a:
                k = kLeft;
                break;
            case SDLK_RIGHT:
            case SDLK_d:
                k = kRight;
                break;
            case SDLK_UP:
            case SDLK_w:
                k = kUp;
                break;
            case SDLK_DOWN:
            case SDLK_s:
                k = kDown;
                break;
            case SDLK_RETURN:
            case SDLK_KP_ENTER:
            case SDLK_SPACE:
                k = kSubmit;
                break;
            case SDLK_ESCAPE:
                k = kCancel;
                break;
            default:
                return;
        }
        // Several keys share one action, so held_ is checked too: pressing A while Left is already
        // down is not a second press. It must be read before the next line overwrites it.
        if (down && !repeat && !held_[k]) downThisFrame_[k] = true;
        held_[k] = down;
    };
    auto mouseButton = [](Uint8 b, MouseButton& out) {
        switch (b) {
            case SDL_BUTTON_LEFT:
                out = MouseButton::Left;
                return true;
            case SDL_BUTTON_RIGHT:
                out = MouseButton::Right;
                return true;
            case SDL_BUTTON_MIDDLE:
                out = MouseButton::Middle;
                return true;
            default:
                return false;
        }
    };

    switch (e.type) {
        case SDL_MOUSEMOTION:
            // SDL marks mouse events it made from touches with this id. They are dropped here as
            // well as by the hints, since the finger events already report the same touch.
            if (e.motion.which == SDL_TOUCH_MOUSEID) return;
            tracker_.MouseMove(WindowToScreen(e.motion.windowID, static_cast<float>(e.motion.x),
                                              static_cast<float>(e.motion.y)));
            return;
        case SDL_MOUSEBUTTONDOWN:
        case SDL_MOUSEBUTTONUP: {
            if (e.button.which == SDL_TOUCH_MOUSEID) return;
            MouseButton b;
            if (!mouseButton(e.button.button, b)) return;
            // Moves the pointer first, so the press or release is recorded where it happened even
            // if no motion event came before it.
            tracker_.MouseMove(WindowToScreen(e.button.windowID, static_cast<float>(e.button.x),
                                              static_cast<float>(e.button.y)));
            if (e.type == SDL_MOUSEBUTTONDOWN)
                tracker_.MouseDown(b);
            else
                tracker_.MouseUp(b);
            return;
        }
        case SDL_MOUSEWHEEL: {
            if (e.wheel.which == SDL_TOUCH_MOUSEID) return;
            glm::vec2 d{e.wheel.preciseX, e.wheel.preciseY};
            // In flipped mode SDL reports the amounts with the opposite sign; negating them gives
            // scrolling one meaning on all systems.
            if (e.wheel.direction == SDL_MOUSEWHEEL_FLIPPED) d = -d;
            tracker_.MouseScroll(d);
            return;
        }
        case SDL_FINGERDOWN:
        case SDL_FINGERMOTION:
        case SDL_FINGERUP: {
            if (e.tfinger.touchId == SDL_MOUSE_TOUCHID) return;
            // Touch coordinates are normalised to the window, y down.
            glm::vec2 p{e.tfinger.x * static_cast<float>(Screen::width),
                        (1.0f - e.tfinger.y) * static_cast<float>(Screen::height)};
            if (e.type == SDL_FINGERDOWN) {
                // SDL's touch registry exists only with video up (forwarded events may come without).
                SDL_TouchDeviceType device = SDL_WasInit(SDL_INIT_VIDEO)
                                                 ? SDL_GetTouchDeviceType(e.tfinger.touchId)
                                                 : SDL_TOUCH_DEVICE_DIRECT;
                TouchType type = device == SDL_TOUCH_DEVICE_INDIRECT_ABSOLUTE ||
                                         device == SDL_TOUCH_DEVICE_INDIRECT_RELATIVE
                                     ? TouchType::Indirect
                                     : TouchType::Direct;
                // Only a finger going down may create an id; moves and releases look up the one
                // made here.
                tracker_.FingerDown(FingerIndex(e.tfinger.fingerId, true), p, type);
                return;
            }
            int id = FingerIndex(e.tfinger.fingerId, false);
            // A finger has no id if its press was never seen or was cleared on focus loss. Its
            // later events are ignored.
            if (id < 0) return;
            if (e.type == SDL_FINGERMOTION) {
                tracker_.FingerMove(id, p);
            } else {
                tracker_.FingerUp(id, p);
                // Frees the id for the next finger, after the tracker has used it for the release.
                fingers_.erase(e.tfinger.fingerId);
            }
            return;
        }
        case SDL_KEYDOWN:
        case SDL_KEYUP:
            setKey(e.key.keysym.sym, e.type == SDL_KEYDOWN, e.key.repeat != 0);
            return;
        case SDL_WINDOWEVENT:
            // Key and finger releases that happen elsewhere never reach us.
            if (e.window.event == SDL_WINDOWEVENT_FOCUS_LOST) {
                // Without this a key released in another window would read as held on return. With
                // fingers_ emptied too, late events of the released fingers find no id.
                for (bool& h : held_) h = false;
                tracker_.ReleaseAll();
                fingers_.clear();
            }
            return;
        default:
            return;
    }
}

float SdlInputSource::GetAxisRaw(std::string_view axis) const {
    // Opposite keys cancel out: Left and Right together give 1 - 1 = 0, Left alone gives -1.
    if (axis == "Horizontal") return static_cast<float>(held_[kRight]) - static_cast<float>(held_[kLeft]);
    if (axis == "Vertical") return static_cast<float>(held_[kUp]) - static_cast<float>(held_[kDown]);
    WarnUnknownName("axis", axis);
    return 0.0f;
}

bool SdlInputSource::GetButtonDown(std::string_view button) const {
    if (button == "Submit") return downThisFrame_[kSubmit];
    if (button == "Cancel") return downThisFrame_[kCancel];
    if (button == "Horizontal") return downThisFrame_[kLeft] || downThisFrame_[kRight];
    if (button == "Vertical") return downThisFrame_[kUp] || downThisFrame_[kDown];
    // Exactly one character may follow "key ": "key a" looks for 'a', while "key ab" falls through
    // to the warning. The stored letters are lower case.
    if (button.size() == 5 && button.substr(0, 4) == "key ")
        return charsDown_.find(button[4]) != std::string::npos;
    WarnUnknownName("button", button);
    return false;
}

// A null `input` still empties the queue, with the events going to `onEvent` alone.
void PumpSdlEvents(SdlInputSource* input, const std::function<void(const SDL_Event&)>& onEvent) {
    if (input) input->BeginFrame();
    SDL_Event e;
    while (SDL_PollEvent(&e)) {
        // The input source goes first, so `onEvent` can already read the state this event
        // produced.
        if (input) input->HandleEvent(e);
        if (onEvent) onEvent(e);
    }
}

}  // namespace engine
