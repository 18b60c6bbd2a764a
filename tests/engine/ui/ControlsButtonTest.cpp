/*
 * Tests the listener list of UiEvent on its own, then a Button driven by scripted touches. The
 * event tests record calls in order, which shows who ran, who was skipped and who had to wait. The
 * button tests go through whole frames, so a click has to pass from the pointer through the event
 * system and raycaster to onClick. The fixture counts clicks, and the tint test reads the colour
 * of the button's image.
 */
#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

#include "engine/object/Log.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/UiEvent.h"
#include "tests/engine/ui/ControlsTestScene.h"
#include "tests/support/CapturedLog.h"

namespace engine::testing {
namespace {

TEST(UiEvent, ListenersAreRemovedByTheirIdNotByWhatTheyDo) {
    UiEvent<int> event;
    std::vector<std::string> calls;
    // Returns a listener that appends its label and the event's value, such as "a1". It keeps a
    // reference to calls, which has to outlive the event's use of it.
    auto record = [&](const char* who) {
        return [&calls, who](int v) { calls.push_back(who + std::to_string(v)); };
    };
    const auto a = event.AddListener(record("a"));
    const auto b = event.AddListener(record("a"));  // the same behaviour, a listener of its own
    event.AddListener(record("c"));
    EXPECT_NE(a, b);
    // A null listener is not added and gets id 0, so 0 never stands for a real listener in this
    // test.
    EXPECT_EQ(event.AddListener(nullptr), 0u);

    EXPECT_TRUE(event.RemoveListener(a));
    EXPECT_FALSE(event.RemoveListener(a));
    event.Invoke(1);
    EXPECT_EQ(calls, (std::vector<std::string>{"a1", "c1"}));
    event.RemoveAllListeners();
    event.Invoke(2);
    EXPECT_EQ(calls.size(), 2u);
    EXPECT_EQ(event.listenerCount(), 0u);
}

TEST(UiEvent, ListenersMayChangeTheListWhileItRuns) {
    UiEvent<> event;
    std::vector<std::string> calls;
    // The ids exist only once AddListener has returned, so the first listener captures these
    // variables by reference and reads them when it runs.
    UiEvent<>::ListenerId self = 0, later = 0;
    self = event.AddListener([&] {
        calls.push_back("once");
        event.RemoveListener(self);   // removes itself while running
        event.RemoveListener(later);  // and one that has not had its turn
        event.AddListener([&] { calls.push_back("added"); });
    });
    event.AddListener([&] { calls.push_back("stays"); });
    later = event.AddListener([&] { calls.push_back("removed"); });

    event.Invoke();
    EXPECT_EQ(calls, (std::vector<std::string>{"once", "stays"})) << "added listeners wait for the next call";
    calls.clear();
    event.Invoke();
    EXPECT_EQ(calls, (std::vector<std::string>{"stays", "added"}));

    calls.clear();
    // The list is now "stays", "added", "clears", "after". Clearing it halfway through the call
    // also cancels "after", which has not had its turn.
    event.AddListener([&] {
        calls.push_back("clears");
        event.RemoveAllListeners();
    });
    event.AddListener([&] { calls.push_back("after"); });
    event.Invoke();
    EXPECT_EQ(calls, (std::vector<std::string>{"stays", "added", "clears"}));
}

TEST(UiEvent, AThrowingListenerIsLoggedAndTheOthersStillRun) {
    // Must be in place before Invoke, so that the message about the exception ends up in its
    // lines.
    quell::testing::CapturedLog log;
    UiEvent<float> event;
    float got = 0;
    event.AddListener([](float) { throw std::runtime_error("boom"); });
    event.AddListener([&](float v) { got = v; });
    event.Invoke(0.5f);
    EXPECT_EQ(got, 0.5f);
    ASSERT_EQ(log.lines.size(), 1u);
    EXPECT_NE(log.lines[0].second.find("boom"), std::string::npos);
}

class ButtonTest : public ControlsScene {
protected:
    void SetUp() override {
        // Has to run first, since it creates the canvas the panel is attached to.
        ControlsScene::SetUp();
        // The panel sits between canvas and button so that a test can put a CanvasGroup above the
        // button.
        panel = Fill("Panel", canvas);
        // Covers x 390 to 690 and y 885 to 1035, so a tap at (540, 960) hits its centre and one at
        // (100, 100) misses.
        GameObject* go = Box("Button", panel, {540, 960}, {300, 150});
        image = go->GetComponent<Image>();
        button = go->AddComponent<Button>();
        button->onClick.AddListener([this] { ++clicks; });
    }

    GameObject* panel = nullptr;
    Image* image = nullptr;
    Button* button = nullptr;
    int clicks = 0;
};

TEST_F(ButtonTest, ClicksOnlyWhileInteractable) {
    Tap({540, 960});
    EXPECT_EQ(clicks, 1);
    Tap({100, 100});
    EXPECT_EQ(clicks, 1) << "beside it";

    button->SetInteractable(false);
    Tap({540, 960});
    EXPECT_EQ(clicks, 1);
    button->SetInteractable(true);

    auto* group = panel->AddComponent<CanvasGroup>();
    group->SetInteractable(false);
    Tap({540, 960});
    EXPECT_EQ(clicks, 1) << "a canvas group above switched it off";
    EXPECT_FALSE(button->IsInteractable());
    group->SetInteractable(true);

    // The tap on the inactive button has no check of its own: had it counted, the total at the end
    // would be 3.
    button->gameObject().SetActive(false);
    Tap({540, 960});
    button->gameObject().SetActive(true);
    Tap({540, 960});
    EXPECT_EQ(clicks, 2);
}

TEST_F(ButtonTest, PressAndSelectionStatesTintTheTargetGraphic) {
    const Color base{0.5f, 1.0f, 1.0f, 1.0f};
    image->SetColor(base);
    ColorBlock colors;
    colors.pressedColor = {0.5f, 0.5f, 0.5f, 1.0f};
    colors.selectedColor = {1.0f, 0.8f, 0.8f, 1.0f};
    colors.disabledColor = {1.0f, 1.0f, 1.0f, 0.5f};
    // Without a fade, a new tint is complete within the frame that changes the state, so the
    // colours can be compared exactly.
    colors.fadeDuration = 0.0f;
    button->SetColors(colors);
    button->SetTransition(SelectionTransition::ColorTint);
    EXPECT_EQ(image->color(), base);

    Frame([](PointerTracker& p) { p.FingerDown(0, {540, 960}); });
    EXPECT_EQ(button->currentSelectionState(), SelectionState::Pressed);
    // The shown colour is the base times the state's colour, channel by channel: red 0.5 * 0.5 =
    // 0.25, green 1.0 * 0.5 = 0.5.
    EXPECT_EQ(image->color(), (Color{0.25f, 0.5f, 0.5f, 1.0f}));
    Frame([](PointerTracker& p) { p.FingerUp(0, {540, 960}); });
    EXPECT_EQ(button->currentSelectionState(), SelectionState::Selected) << "a press selects it";
    EXPECT_EQ(image->color(), (Color{0.5f, 0.8f, 0.8f, 1.0f}));

    button->SetInteractable(false);
    Frame();
    EXPECT_EQ(button->currentSelectionState(), SelectionState::Disabled);
    EXPECT_EQ(image->color(), (Color{0.5f, 1.0f, 1.0f, 0.5f}));

    // A colour set from outside becomes the colour the tint is applied to.
    button->SetInteractable(true);
    Frame();
    image->SetColor({1, 1, 1, 1});
    button->SetTransition(SelectionTransition::None);
    EXPECT_EQ(image->color(), (Color{1, 1, 1, 1})) << "switching the tint off leaves the untinted colour";

    // With a fade, the tint travels over fadeDuration seconds of unscaled time.
    colors.fadeDuration = 0.1f;
    button->SetColors(colors);
    button->SetTransition(SelectionTransition::ColorTint);
    // Drops the selection so that the fade starts from the untinted white and not from the
    // selected colour.
    eventSystem->SetSelectedGameObject(nullptr);
    Frame([](PointerTracker& p) { p.FingerDown(0, {540, 960}); });
    Frames(2);  // 3 of the 6 frames the fade takes
    // Halfway from 1 to 0.5. Four more frames make seven, one more than the fade needs.
    EXPECT_NEAR(image->color().r, 0.75f, 0.01f);
    Frames(4);
    EXPECT_NEAR(image->color().r, 0.5f, 1e-5f);
}

}  // namespace
}  // namespace engine::testing
