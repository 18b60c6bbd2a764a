/*
 * Builds small pointer-driven scenes and checks how toggles behave, first as exclusive tabs and
 * then as switches for other objects. In the tab tests a tap or a jump reaches the group, which
 * asks the fixture's callback before it moves the selection; the recorded asks, the current index
 * and the toggles' own states are then compared. The reaction tests change one toggle by tap or by
 * call and look at which objects are active. Frame must run first there, so that the added
 * components have started.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/log/LogAgent.h"
#include "core/log/QLog.h"
#include "engine/ui/Image.h"
#include "engine/ui/Toggle.h"
#include "tests/support/CapturedLog.h"
#include "tests/ui/input/InputScene.h"
#include "ui/widgets/UGUIToggle.h"
#include "ui/widgets/UIToggleCell.h"
#include "ui/widgets/UIToggleGoup.h"
#include "ui/widgets/UIToggleImageChange.h"
#include "ui/widgets/UIToggleVisable.h"

namespace quell {
namespace {

// Three tabs side by side under a group; the callback allows what `allow` says and records asks.
class TabGroupTest : public testing::InputScene {
protected:
    // Members are constructed before this body runs, so log already exists when logging is
    // released and set up again.
    TabGroupTest() {
        LogAgent::Release();
        QLog::Init("-1", "Error", "-1");
        group = Node("Tabs", {540, 960}, {900, 200})->AddComponent<UIToggleGoup>();
        for (int i = 0; i < 3; ++i) {
            // Centres fall at x 270, 540 and 810; at 200 wide, the tabs leave 70 units between
            // them, so a tap on a centre from At hits one tab only.
            engine::GameObject* tab = Box("Tab" + std::to_string(i), {270.0f + 270.0f * i, 960}, {200, 160});
            toggles.push_back(tab->AddComponent<engine::Toggle>());
            group->m_toggleCell.emplace_back(tab->AddComponent<UIToggleCell>());
        }
        toggles[1]->SetIsOn(true);  // whatever the scene had, Init starts from all off
    }
    ~TabGroupTest() override { LogAgent::Release(); }

    // The callback reads allow at the time of each ask, so a test can change the answer after
    // Init. The index is recorded before the answer is given, so refused asks show up too.
    void Init(int start) {
        group->Init(start, [this](int index) {
            asked.push_back(index);
            return allow;
        });
    }
    // Must stay in step with the positions used in the constructor.
    glm::vec2 At(int tab) const { return {270.0f + 270.0f * tab, 960}; }
    std::vector<bool> On() const {
        std::vector<bool> on;
        for (auto* t : toggles) on.push_back(t->isOn());
        return on;
    }

    UIToggleGoup* group = nullptr;
    std::vector<engine::Toggle*> toggles;
    std::vector<int> asked;
    bool allow = true;
    testing::CapturedLog log;
};

TEST_F(TabGroupTest, InitNamesTheCellsAndSelectsTheStartTabAlone) {
    Init(0);
    for (int i = 0; i < 3; ++i) EXPECT_EQ(toggles[i]->gameObject().name(), std::to_string(i));
    // The start tab passes through the callback like a tapped one.
    EXPECT_EQ(asked, std::vector<int>{0});
    EXPECT_EQ(group->CurIndex(), 0);
    EXPECT_EQ(On(), (std::vector<bool>{true, false, false}));
}

TEST_F(TabGroupTest, TapsSwitchTheSelectionAndKeepOneTabOn) {
    Init(0);
    Tap(0, At(2));
    EXPECT_EQ(group->CurIndex(), 2);
    EXPECT_EQ(On(), (std::vector<bool>{false, false, true}));

    // Drops the asks from Init and the first tap, so the next check sees the second tap alone.
    asked.clear();
    Tap(0, At(2));
    EXPECT_TRUE(asked.empty()) << "the selected tab is not asked for again";
    EXPECT_EQ(On(), (std::vector<bool>{false, false, true})) << "a tap never switches the selected tab off";

    group->JumpTab(2);
    EXPECT_EQ(asked, std::vector<int>{2}) << "a jump asks again";
    EXPECT_EQ(group->CurIndex(), 2);
}

TEST_F(TabGroupTest, ARefusedTabStaysOffAndTheSelectionStays) {
    Init(1);
    allow = false;
    Tap(0, At(0));
    // Init already asked for 1, so the refused ask is the last entry and not the only one.
    EXPECT_EQ(asked.back(), 0);
    EXPECT_EQ(group->CurIndex(), 1);
    EXPECT_EQ(On(), (std::vector<bool>{false, true, false}));
}

TEST_F(TabGroupTest, BadIndicesAndNamesAreLoggedAndChangeNothing) {
    // With three cells the last valid index is 2, so 3 is the first one too large; nothing is
    // selected and the index stays -1.
    Init(3);
    EXPECT_EQ(log.Count(engine::LogLevel::Error, "UIToggleGoup  这个组件设置错误  初始化index过大"), 1);
    EXPECT_EQ(group->CurIndex(), -1);
    EXPECT_EQ(On(), (std::vector<bool>{false, false, false}));
    EXPECT_EQ(toggles[2]->gameObject().name(), "2") << "the cells are still set up";
    // The callback from the rejected Init is still in use here, since the tap succeeds.
    Tap(0, At(1));
    EXPECT_EQ(group->CurIndex(), 1) << "and work";

    group->Init(-1, nullptr);
    EXPECT_EQ(log.Count(engine::LogLevel::Error, "UIToggleGoup  Init startIndex  <0-1"), 1);
    // Selects tab 0 again, the known state that the bad jumps and the renamed cell below must
    // leave alone.
    Init(0);
    group->JumpTab(-2);
    EXPECT_EQ(log.Count(engine::LogLevel::Error, "UIToggleGoup  JumpTab jumptabIndex  <0 -2"), 1);
    group->JumpTab(7);
    EXPECT_EQ(group->CurIndex(), 0);

    // Init named this cell "1"; with a name that is no number the tap cannot be turned into an
    // index, so it is logged and tab 0 stays on.
    toggles[1]->gameObject().SetName("tab");
    Tap(0, At(1));
    EXPECT_EQ(log.Count(engine::LogLevel::Error, "UIToggleCell  这个组件的名字有问题name=tab"), 1);
    EXPECT_EQ(On(), (std::vector<bool>{true, false, false}));
}

class ToggleReactionsTest : public testing::InputScene {
protected:
    ToggleReactionsTest() {
        engine::GameObject* go = Box("Switch", {540, 960}, {200, 200});
        toggle = go->AddComponent<engine::Toggle>();
        onObject = Node("On", {0, 0}, {10, 10}, go);
        offObject = Node("Off", {0, 0}, {10, 10}, go);
    }
    engine::Toggle* toggle = nullptr;
    engine::GameObject* onObject = nullptr;
    engine::GameObject* offObject = nullptr;
};

TEST_F(ToggleReactionsTest, TheWrapperShowsTheObjectOfTheValueThenRaisesItsEvent) {
    auto* wrapper = toggle->gameObject().AddComponent<UGUIToggle>();
    wrapper->SetOnObject(engine::Ref<engine::GameObject>(onObject));
    wrapper->SetOffObject(engine::Ref<engine::GameObject>(offObject));
    std::vector<std::pair<bool, bool>> seen;  // value, on object shown at that moment
    // Sampling activeSelf inside the listener proves the order: the on object must already be
    // shown when the event is raised.
    wrapper->onValueChangedEvent.AddListener([&](UGUIToggle& sender, bool value) {
        EXPECT_EQ(&sender, wrapper);
        seen.emplace_back(value, onObject->activeSelf());
    });
    Frame();  // started: matches the present value
    EXPECT_FALSE(onObject->activeSelf());
    EXPECT_TRUE(offObject->activeSelf());
    Tap(0, {540, 960});
    EXPECT_TRUE(wrapper->isOn());
    EXPECT_TRUE(onObject->activeSelf());
    EXPECT_FALSE(offObject->activeSelf());
    // Only the last event is compared, so one raised while starting would not disturb the check.
    EXPECT_EQ(seen.back(), std::make_pair(true, true));
}

TEST_F(ToggleReactionsTest, VisibilityAndPictureSwitchesFollowTheValue) {
    engine::GameObject* hint = Node("Hint", {0, 0}, {10, 10}, &toggle->gameObject());
    auto* hidden = hint->AddComponent<UIToggleVisable>();
    hidden->defaultVisable = false;
    // The pointer is captured by value, because the listener is stored beyond this statement. The
    // picture switch below gets no such binding and has to follow the toggle by itself.
    toggle->onValueChanged.AddListener([hidden](bool v) { hidden->OnChange(v); });
    auto* pictures = toggle->gameObject().AddComponent<UIToggleImageChange>();
    // The second entry is an empty reference, which the switch has to pass over.
    pictures->NormalImg = {engine::Ref<engine::GameObject>(offObject), {}};
    pictures->SelectedImg = {engine::Ref<engine::GameObject>(onObject)};
    Frame();
    toggle->SetIsOn(true);
    EXPECT_FALSE(offObject->activeSelf());
    EXPECT_TRUE(onObject->activeSelf());
    EXPECT_FALSE(hint->activeSelf()) << "with defaultVisable off it hides when the toggle is on";
    // Going back to off checks the reverse direction, where the hint must reappear.
    toggle->SetIsOn(false);
    EXPECT_TRUE(offObject->activeSelf());
    EXPECT_FALSE(onObject->activeSelf());
    EXPECT_TRUE(hint->activeSelf());
}

}  // namespace
}  // namespace quell
