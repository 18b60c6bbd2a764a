/*
 * Hands SdlInputSource hand-made SDL events and reads the outcome through its polling queries, as
 * game code would. The builders fill in the event fields the tests need, and the fixture sets the
 * screen size that coordinates are converted with. Queries such as GetMouseButtonDown answer for
 * the current frame only, so BeginFrame separates the steps of a test.
 */
#include <gtest/gtest.h>

#include <SDL.h>

#include "engine/input/SdlInputSource.h"
#include "engine/scene/Screen.h"

namespace engine {
namespace {

// Events as SDL delivers them; no window exists, so window coordinates are screen pixels.
SDL_Event MouseButton(Uint32 type, Uint8 button, int x, int y, Uint32 which = 0) {
    SDL_Event e{};
    e.type = type;
    e.button.button = button;
    e.button.x = x;
    e.button.y = y;
    e.button.which = which;
    return e;
}
SDL_Event Finger(Uint32 type, SDL_FingerID finger, float x, float y, SDL_TouchID device = 7) {
    SDL_Event e{};
    e.type = type;
    e.tfinger.touchId = device;
    e.tfinger.fingerId = finger;
    e.tfinger.x = x;
    e.tfinger.y = y;
    return e;
}
SDL_Event Key(Uint32 type, SDL_Keycode key, bool repeat = false) {
    SDL_Event e{};
    e.type = type;
    e.key.keysym.sym = key;
    e.key.repeat = repeat ? 1 : 0;
    return e;
}

class SdlInput : public ::testing::Test {
protected:
    // Positions are converted against this size, so it is set before any event arrives.
    void SetUp() override {
        Screen::Set(800, 600);
        source.BeginFrame();
    }
    SdlInputSource source;
};

TEST_F(SdlInput, MouseBecomesBottomLeftScreenPixelsAndIgnoresTouchCopies) {
    source.HandleEvent(MouseButton(SDL_MOUSEBUTTONDOWN, SDL_BUTTON_LEFT, 100, 0));
    // The enum needs its namespace here because the event builder above has the same name and
    // hides it.
    EXPECT_TRUE(source.GetMouseButtonDown(engine::MouseButton::Left));
    EXPECT_EQ(source.mousePosition(), glm::vec2(100, 599));  // the top row

    source.BeginFrame();
    source.HandleEvent(MouseButton(SDL_MOUSEBUTTONUP, SDL_BUTTON_LEFT, 100, 599));
    // Had this copy of a touch been taken, the right button would be down and the pointer at (5,
    // 594). The position checked below still comes from the left release: 600 - 1 - 599 = 0.
    source.HandleEvent(MouseButton(SDL_MOUSEBUTTONDOWN, SDL_BUTTON_RIGHT, 5, 5, SDL_TOUCH_MOUSEID));
    EXPECT_TRUE(source.GetMouseButtonUp(engine::MouseButton::Left));
    EXPECT_FALSE(source.GetMouseButtonDown(engine::MouseButton::Right));
    EXPECT_EQ(source.mousePosition(), glm::vec2(100, 0));
}

TEST_F(SdlInput, FingersGetSmallIdsAndNormalisedPositionsBecomePixels) {
    source.HandleEvent(Finger(SDL_FINGERDOWN, 9001, 0.25f, 0.0f));
    source.HandleEvent(Finger(SDL_FINGERDOWN, 42, 0.5f, 0.5f));
    source.HandleEvent(Finger(SDL_FINGERDOWN, 5, 0.5f, 0.5f, SDL_MOUSE_TOUCHID));  // the mouse's copy
    ASSERT_EQ(source.touchCount(), 2);
    EXPECT_EQ(source.GetTouch(0).fingerId, 0);
    // 0.25 of 800 is 200, and the top edge, 0.0 in SDL, becomes the full height of 600. Fingers
    // lose no pixel in the flip, unlike the mouse's 599.
    EXPECT_EQ(source.GetTouch(0).position, glm::vec2(200, 600));
    EXPECT_EQ(source.GetTouch(1).fingerId, 1);

    // A lifted finger's id goes to the next finger down.
    source.BeginFrame();
    source.HandleEvent(Finger(SDL_FINGERUP, 9001, 0.25f, 0.0f));
    source.BeginFrame();
    source.HandleEvent(Finger(SDL_FINGERDOWN, 77, 0.1f, 0.1f));
    ASSERT_EQ(source.touchCount(), 2);
    // List position and finger id are separate things: the finger that stayed down, id 1, has
    // moved up to index 0, and the new one is appended with the freed id 0.
    EXPECT_EQ(source.GetTouch(1).fingerId, 0);
    EXPECT_TRUE(source.GetTouch(1).pressedThisFrame);
}

TEST_F(SdlInput, KeysDriveTheAxesAndButtons) {
    source.HandleEvent(Key(SDL_KEYDOWN, SDLK_LEFT));
    source.HandleEvent(Key(SDL_KEYDOWN, SDLK_RETURN));
    EXPECT_EQ(source.GetAxisRaw("Horizontal"), -1.0f);
    EXPECT_TRUE(source.GetButtonDown("Horizontal"));
    EXPECT_TRUE(source.GetButtonDown("Submit"));
    EXPECT_FALSE(source.GetButtonDown("Cancel"));

    source.BeginFrame();
    source.HandleEvent(Key(SDL_KEYDOWN, SDLK_LEFT, true));  // auto-repeat is not a new press
    EXPECT_FALSE(source.GetButtonDown("Horizontal"));
    EXPECT_EQ(source.GetAxisRaw("Horizontal"), -1.0f);
    source.HandleEvent(Key(SDL_KEYUP, SDLK_LEFT));
    EXPECT_EQ(source.GetAxisRaw("Horizontal"), 0.0f);
    // An axis name nobody defined reads as 0 instead of failing.
    EXPECT_EQ(source.GetAxisRaw("Sideways"), 0.0f);
}

}  // namespace
}  // namespace engine
