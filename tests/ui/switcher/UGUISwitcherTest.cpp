/*
 * Drives a UGUISwitcher through a button, a knob tween and a label, built by the fixture's Make,
 * and checks what reaches the label, the knob and the change callback. Setting the state from code
 * has to land within a frame, while a tap flips isOn first and lets the label and the callback
 * wait for the tween to finish. Further cases cover a missing label, the destruction of the switch
 * and a separate component that holds a grid layout.
 */
#include <gtest/gtest.h>

#include <vector>

#include "core/log/LogAgent.h"
#include "core/log/QLog.h"
#include "engine/ui/Button.h"
#include "engine/ui/GridLayoutGroup.h"
#include "engine/ui/LayoutRebuilder.h"
#include "engine/ui/Text.h"
#include "tests/support/CapturedLog.h"
#include "tests/ui/input/InputScene.h"
#include "ui/switcher/UGUIGridLayoutGroup.h"
#include "ui/switcher/UGUISwitcher.h"
#include "ui/tween/UGUITweenPosition.h"

namespace quell::testing {
namespace {

constexpr glm::vec2 kAt{540.0f, 960.0f};
constexpr glm::vec3 kOnPosition{-50.0f, 0.0f, 0.0f};
constexpr glm::vec3 kOffPosition{50.0f, 0.0f, 0.0f};

// A switch in the middle of the screen whose knob slides between x -50 (ON) and 50 (OFF) in
// 0.3 s, set to OFF without a slide.
class SwitcherTest : public InputScene {
protected:
    // The log agent is static state, so it is released here before QLog::Init and again in the
    // destructor; otherwise the levels set by one test would still be in force in the next.
    SwitcherTest() {
        LogAgent::Release();
        QLog::Init("-1", "Info|Warning|Error", "-1");
    }
    ~SwitcherTest() override { LogAgent::Release(); }

    // Built inactive, so the switch wakes with its fields set, as a template would bring it.
    UGUISwitcher* Make(bool withLabel = true) {
        engine::GameObject* go = Box("Switch", kAt, {200.0f, 80.0f});
        go->SetActive(false);
        go->AddComponent<engine::Button>();
        engine::GameObject* knob = Node("Knob", {0.0f, 0.0f}, {80.0f, 80.0f}, go);
        tween = knob->AddComponent<UGUITweenPosition>();
        tween->from = kOnPosition;
        tween->to = kOffPosition;
        tween->duration = 0.3f;
        // The tween stays disabled until the switch starts it; enabled, it would slide the knob as
        // soon as the object wakes.
        tween->SetEnabled(false);
        label = Node("Label", {0.0f, 0.0f}, {200.0f, 80.0f}, go)->AddComponent<engine::Text>();
        auto* switcher = go->AddComponent<UGUISwitcher>();
        if (withLabel) switcher->switcherText = label;
        switcher->posTween = tween;
        switcher->onValueChange = [this](bool on) { reported.push_back(on); };
        go->SetActive(true);
        return switcher;
    }
    float KnobX() const { return tween->gameObject().rectTransform()->anchoredPosition().x; }

    CapturedLog log;
    UGUITweenPosition* tween = nullptr;
    engine::Text* label = nullptr;
    std::vector<bool> reported;
};

TEST_F(SwitcherTest, SettingFromCodeJumpsReportsAndKeepsTheAuthoredDuration) {
    UGUISwitcher* switcher = Make();
    EXPECT_FLOAT_EQ(switcher->m_cachedDuration, 0.3f);
    switcher->SetSwithcer(true);
    Frame();  // a slide of 0.001 s ends within the next frame
    EXPECT_FLOAT_EQ(KnobX(), kOnPosition.x);
    EXPECT_EQ(label->text(), "ON");
    // The jump shortens the slide, so the duration has to be put back; a later click would
    // otherwise take 0.001 s as well.
    EXPECT_FLOAT_EQ(tween->duration, 0.3f);
    switcher->SetSwithcer(false);
    Frame();
    EXPECT_FLOAT_EQ(KnobX(), kOffPosition.x);
    EXPECT_EQ(label->text(), "OFF");
    EXPECT_EQ(reported, (std::vector<bool>{true, false}));
}

TEST_F(SwitcherTest, AClickFlipsTheStateAtOnceAndTheLabelWhenTheKnobArrives) {
    UGUISwitcher* switcher = Make();
    switcher->SetSwithcer(false);
    Frame();
    ASSERT_EQ(label->text(), "OFF");
    reported.clear();

    Tap(0, kAt);
    EXPECT_TRUE(switcher->isOn);
    EXPECT_EQ(label->text(), "OFF");  // not yet
    Frames(9);                        // about half way
    // The margins of 10 only ask for a knob well inside the span, between -40 and 40, so the exact
    // frame count does not matter.
    EXPECT_GT(KnobX(), kOnPosition.x + 10.0f);
    EXPECT_LT(KnobX(), kOffPosition.x - 10.0f);
    EXPECT_TRUE(reported.empty());

    // The 21 frames since the tap outlast the 0.3 s slide, which runs backwards from 50 to -50
    // because from holds the ON position.
    Frames(12);
    EXPECT_FLOAT_EQ(KnobX(), kOnPosition.x);
    EXPECT_EQ(label->text(), "ON");
    EXPECT_EQ(reported, std::vector<bool>{true});

    Tap(0, kAt);  // and back, forwards to OFF, again over the whole 0.3 s
    EXPECT_FALSE(switcher->isOn);
    Frames(9);
    EXPECT_EQ(label->text(), "ON");
    Frames(12);
    EXPECT_FLOAT_EQ(KnobX(), kOffPosition.x);
    EXPECT_EQ(label->text(), "OFF");
    EXPECT_EQ(reported, (std::vector<bool>{true, false}));
}

TEST_F(SwitcherTest, WithoutALabelItSaysSoAndDoesNotListen) {
    UGUISwitcher* switcher = Make(false);
    EXPECT_EQ(log.Count("toggleText不能为空"), 1);
    // Waking without a label stops short of attaching the handlers, so the tap below finds nothing
    // that would flip isOn.
    EXPECT_TRUE(tween->onFinished.empty());
    Tap(0, kAt);
    EXPECT_FALSE(switcher->isOn);
}

TEST_F(SwitcherTest, DestroyedItLeavesNoHandlerOnTheButtonOrTheTween) {
    UGUISwitcher* switcher = Make();
    auto* button = switcher->GetComponent<engine::Button>();
    ASSERT_EQ(button->onClick.listenerCount(), 1u);
    ASSERT_EQ(tween->onFinished.size(), 1u);
    tween->AddOnFinished([] {});  // someone else's goes too
    // Only the component is destroyed; the button and the tween outlive it and can still be asked
    // for their listeners. The whole onFinished list is emptied, not just the switch's own entry.
    scene().DestroyImmediate(switcher);
    EXPECT_EQ(button->onClick.listenerCount(), 0u);
    EXPECT_TRUE(tween->onFinished.empty());
}

TEST_F(SwitcherTest, TheGridHolderFindsItsLayoutWhichStillArrangesTheCells) {
    engine::GameObject* go = Node("Grid", kAt, {400.0f, 400.0f});
    auto* layout = go->AddComponent<engine::GridLayoutGroup>();
    layout->SetCellSize({100.0f, 100.0f});
    // The cells start at 10 by 10, so a size of 100 by 100 can only come from the layout, and
    // three of them fit side by side in the 400 wide grid.
    for (int i = 0; i < 3; ++i) Node("Cell" + std::to_string(i), {0.0f, 0.0f}, {10.0f, 10.0f}, go);
    auto* holder = go->AddComponent<UGUIGridLayoutGroup>();
    Frame();
    engine::LayoutRebuilder::RebuildDirtyLayouts();
    EXPECT_EQ(holder->gridLayoutGroup.get(), layout);
    const auto cell = [&](int i) { return go->GetChild(i)->rectTransform(); };
    EXPECT_EQ(cell(0)->sizeDelta(), glm::vec2(100.0f, 100.0f));
    EXPECT_FLOAT_EQ(cell(1)->anchoredPosition().x - cell(0)->anchoredPosition().x, 100.0f);
    EXPECT_FLOAT_EQ(cell(2)->anchoredPosition().y, cell(0)->anchoredPosition().y);
}

}  // namespace
}  // namespace quell::testing
