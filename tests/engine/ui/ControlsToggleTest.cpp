/*
 * Drives toggles and toggle groups through simulated taps and direct setter calls, and checks both
 * the resulting state and the exact order of the events sent out. MakeToggle wires the two events
 * of a toggle into one shared list, which Take hands over and empties, so each expectation covers
 * what happened since the previous Take. Each test runs a Frame after building its objects, before
 * it taps or checks anything.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/ui/Toggle.h"
#include "engine/ui/ToggleGroup.h"
#include "tests/engine/ui/ControlsTestScene.h"

namespace engine::testing {
namespace {

using Events = std::vector<std::string>;

class ToggleTest : public ControlsScene {
protected:
    // A toggle of 200 x 120 at x, with a check mark child, logging its events as "name=on"/"name.click".
    Toggle* MakeToggle(const std::string& name, float x, ToggleGroup* group = nullptr, bool on = false) {
        // The tests tap at this same x and at y 960. Toggles at 200, 540 and 880 are 340 apart and
        // 200 wide, so one tap cannot reach two of them.
        GameObject* go = Box(name, canvas, {x, 960}, {200, 120});
        GameObject* check = Node(name + "Check", go, {100, 60}, {60, 60});
        auto* checkImage = check->AddComponent<Image>();
        // The check mark lies inside the toggle's box, so it is kept out of hit testing and the
        // tap lands on the box itself.
        checkImage->SetRaycastTarget(false);
        auto* toggle = go->AddComponent<Toggle>();
        toggle->SetGraphic(Ref<Graphic>(checkImage));
        // The value and the group are set before the listeners exist, so building a toggle leaves
        // nothing in the log. With the listeners first, a toggle made with on = true would log
        // "=on" before the test began.
        toggle->SetIsOn(on);
        toggle->SetGroup(Ref<ToggleGroup>(group));
        toggle->onValueChanged.AddListener(
            [this, name](bool v) { events.push_back(name + (v ? "=on" : "=off")); });
        toggle->onClick.AddListener([this, name] { events.push_back(name + ".click"); });
        return toggle;
    }
    Events Take() {
        Events out;
        out.swap(events);
        return out;
    }

    Events events;
};

TEST_F(ToggleTest, AClickFlipsTheValueAndShowsTheCheckMark) {
    Toggle* t = MakeToggle("t", 300);
    Frame();
    EXPECT_FALSE(t->graphic()->enabled());

    Tap({300, 960});
    EXPECT_TRUE(t->isOn());
    EXPECT_TRUE(t->graphic()->enabled());
    // The value changes before the click is reported, so a click listener already sees the new
    // state.
    EXPECT_EQ(Take(), (Events{"t=on", "t.click"}));
    Tap({300, 960});
    EXPECT_EQ(Take(), (Events{"t=off", "t.click"}));
    EXPECT_FALSE(t->graphic()->enabled());

    t->SetIsOnWithoutNotify(true);
    EXPECT_TRUE(t->graphic()->enabled());
    EXPECT_EQ(Take(), Events{});

    t->SetInteractable(false);
    Tap({300, 960});
    EXPECT_EQ(Take(), Events{});
    EXPECT_TRUE(t->isOn());
}

TEST_F(ToggleTest, WithoutFlipOnClickAClickOnlyAsksTheOwner) {
    Toggle* t = MakeToggle("t", 300);
    t->SetFlipOnClick(false);
    // The owner decides: here it refuses the first click and accepts the second.
    int asked = 0;
    // The logging listener from MakeToggle was added earlier and runs first, which is why
    // "t.click" comes before "t=on" on the second tap, the reverse of a toggle that flips itself.
    t->onClick.AddListener([&] {
        if (++asked == 2) t->SetIsOn(true);
    });
    Frame();
    Tap({300, 960});
    EXPECT_FALSE(t->isOn());
    EXPECT_EQ(Take(), (Events{"t.click"}));
    Tap({300, 960});
    EXPECT_TRUE(t->isOn());
    EXPECT_EQ(Take(), (Events{"t.click", "t=on"}));
}

TEST_F(ToggleTest, AGroupKeepsOneToggleOn) {
    auto* group = scene().CreateObject("Group", canvas, true)->AddComponent<ToggleGroup>();
    Toggle* a = MakeToggle("a", 200, group);
    Toggle* b = MakeToggle("b", 540, group);
    Toggle* c = MakeToggle("c", 880, group);
    Frame();  // the group starts with none on and switches the first on
    EXPECT_TRUE(a->isOn());
    EXPECT_EQ(Take(), (Events{"a=on"}));

    Tap({540, 960});
    // The toggle that loses its place reports off before the new one reports on, and the click
    // comes last.
    EXPECT_EQ(Take(), (Events{"a=off", "b=on", "b.click"}));
    EXPECT_EQ(group->ActiveToggles(), (std::vector<Toggle*>{b}));

    Tap({540, 960});  // the one that is on stays on
    EXPECT_TRUE(b->isOn());
    EXPECT_EQ(Take(), (Events{"b.click"}));
    // Code cannot switch off the last one on either: the call leaves the value as it was and sends
    // no event.
    b->SetIsOn(false);
    EXPECT_TRUE(b->isOn());
    EXPECT_EQ(Take(), Events{});

    c->SetIsOnWithoutNotify(true);  // the others go off quietly too
    EXPECT_EQ(group->ActiveToggles(), (std::vector<Toggle*>{c}));
    EXPECT_EQ(Take(), Events{});

    // A toggle that leaves the group no longer switches the others off.
    a->SetGroup(nullptr);
    a->SetIsOn(true);
    EXPECT_TRUE(c->isOn());
    EXPECT_EQ(Take(), (Events{"a=on"}));
}

TEST_F(ToggleTest, AGroupThatAllowsSwitchingOffCanHaveNoneOn) {
    auto* group = scene().CreateObject("Group", canvas, true)->AddComponent<ToggleGroup>();
    group->SetAllowSwitchOff(true);
    Toggle* a = MakeToggle("a", 200, group);
    Toggle* b = MakeToggle("b", 540, group, true);
    Frame();
    EXPECT_FALSE(a->isOn());
    EXPECT_EQ(Take(), Events{});

    Tap({540, 960});
    EXPECT_FALSE(b->isOn());
    EXPECT_FALSE(group->AnyTogglesOn());
    EXPECT_EQ(Take(), (Events{"b=off", "b.click"}));

    // Allowing none on does not allow two on: b switches a off before it reports its own change.
    a->SetIsOn(true);
    b->SetIsOn(true);
    EXPECT_EQ(Take(), (Events{"a=on", "a=off", "b=on"}));
    group->SetAllowSwitchOff(false);
    group->SetAllTogglesOff();
    EXPECT_FALSE(group->AnyTogglesOn()) << "also when switching off is not allowed";
}

TEST_F(ToggleTest, AGroupThatStartsWithSeveralOnKeepsTheFirst) {
    auto* group = scene().CreateObject("Group", canvas, true)->AddComponent<ToggleGroup>();
    group->gameObject().SetActive(false);  // the toggles join while it is not live
    Toggle* a = MakeToggle("a", 200, group, true);
    Toggle* b = MakeToggle("b", 540, group, true);
    group->gameObject().SetActive(true);
    Frame();
    // Both joined switched on, and the one made first wins once the group is live.
    EXPECT_TRUE(a->isOn());
    EXPECT_FALSE(b->isOn());
}

}  // namespace
}  // namespace engine::testing
