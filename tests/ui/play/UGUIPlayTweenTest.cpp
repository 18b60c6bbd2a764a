/*
 * Checks how UGUIPlayTween turns pointer events, being enabled and direct Play calls into running
 * tweens on a target object. The fixture puts the play component on one object and the
 * RecordingTweens on another; a test sets the component's options, starts a play and reads back
 * which tweens run, in which direction and from which factor. Tweens are added switched off, so
 * one found enabled was started by the component. Play takes a first step itself and Frames
 * supplies the later ones, each 0.25 of a tween of duration 1.
 */
#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "engine/object/TypeRegistry.h"
#include "engine/ui/PointerEventData.h"
#include "tests/ui/tween/TweenTestScene.h"
#include "ui/play/PlayTypes.h"
#include "ui/play/UGUIPlayTween.h"
#include "ui/tween/UGUITweenScale.h"

namespace quell::testing {
namespace {

using Trigger = UGUIPlayTween::Trigger;
using Direction = UGUIPlayTween::Direction;
using EnableCondition = UGUIPlayTween::EnableCondition;
using DisableCondition = UGUIPlayTween::DisableCondition;

// Counts its calls rather than setting a flag, so a second notification would show. Done is
// reached by its registered name, not through a pointer.
class GroupDoneReceiver : public engine::Component {
public:
    void Done() { ++calls; }
    int calls = 0;
};

// A play-tween component on its own object, driving tweens on a separate target.
class UGUIPlayTweenTest : public TweenScene {
protected:
    void SetUp() override {
        TweenScene::SetUp();
        RegisterPlayTypes();
        Frames(1);  // a frame delta for plays made between frames
        target = Node("Target");
        play = Node("Button")->AddComponent<UGUIPlayTween>();
        // Options not set here keep their defaults, and several tests count on that, for example a
        // target that is off staying off when played.
        play->tweenTarget = engine::Ref<engine::GameObject>(target);
    }

    // Adds the tween to the shared target unless `on` names another object. It must be off before
    // the play, since Played reads an enabled tween as one that was started.
    RecordingTween* AddTween(float duration = 1.0f, engine::GameObject* on = nullptr) {
        auto* tween = (on ? on : target)->AddComponent<RecordingTween>();
        tween->duration = duration;
        tween->SetEnabled(false);
        return tween;
    }

    // The direction the tween was set playing in, or none when it was not played.
    static std::optional<Direction> Played(RecordingTween* tween) {
        // A tween that has already run to its end is off again and also reads as not played, so
        // call this before the tween can finish.
        if (!tween->enabled()) return std::nullopt;
        return tween->direction();
    }

    engine::GameObject* target = nullptr;
    UGUIPlayTween* play = nullptr;
    // The handlers are called directly with this one event; the tests vary which handler runs, not
    // the event's contents.
    engine::PointerEventData pointer{nullptr};
};

TEST_F(UGUIPlayTweenTest, PointerEventsPlayInTheTriggersSense) {
    enum Event { Enter, Exit, Down, Up, Click };
    // Enter, Down and Click play in the configured direction, Exit and Up in the opposite one. So
    // OnHoverFalse with Forward does nothing on Enter and plays Reverse on Exit, though Forward
    // was configured.
    const struct {
        Trigger trigger;
        Direction direction;
        Event event;
        // Empty means that the trigger ignores the event.
        std::optional<Direction> expected;
    } cases[] = {
        {Trigger::OnHover, Direction::Forward, Enter, Direction::Forward},
        {Trigger::OnHover, Direction::Forward, Exit, Direction::Reverse},
        {Trigger::OnHover, Direction::Reverse, Enter, Direction::Reverse},
        {Trigger::OnHoverFalse, Direction::Forward, Enter, std::nullopt},
        {Trigger::OnHoverFalse, Direction::Forward, Exit, Direction::Reverse},
        {Trigger::OnHoverTrue, Direction::Forward, Exit, std::nullopt},
        {Trigger::OnPress, Direction::Forward, Down, Direction::Forward},
        {Trigger::OnPress, Direction::Forward, Up, Direction::Reverse},
        {Trigger::OnPressTrue, Direction::Forward, Up, std::nullopt},
        {Trigger::OnClick, Direction::Forward, Click, Direction::Forward},
        {Trigger::OnClick, Direction::Reverse, Click, Direction::Reverse},
        {Trigger::OnClick, Direction::Forward, Down, std::nullopt},
        {Trigger::Manual, Direction::Forward, Click, std::nullopt},
    };
    for (const auto& c : cases) {
        RecordingTween* tween = AddTween();
        // At factor 0 a reverse play would have nowhere to go and could end within the call, which
        // Played would report as not played.
        tween->SetTweenFactor(0.5f);  // room to move either way
        play->trigger = c.trigger;
        play->playDirection = c.direction;
        switch (c.event) {
            case Enter:
                play->OnPointerEnter(pointer);
                break;
            case Exit:
                play->OnPointerExit(pointer);
                break;
            case Down:
                play->OnPointerDown(pointer);
                break;
            case Up:
                play->OnPointerUp(pointer);
                break;
            case Click:
                play->OnPointerClick(pointer);
                break;
        }
        EXPECT_EQ(Played(tween), c.expected)
            << "trigger " << static_cast<int>(c.trigger) << " event " << c.event;
        // The next row's play would otherwise pick up this tween too, as they share the target and
        // the group.
        scene().DestroyImmediate(tween);
    }
}

// Toggle is decided per tween, not once for the group: in a single Play the tween at factor 0 goes
// forward and the one at 0.5 goes back.
TEST_F(UGUIPlayTweenTest, ToggleTurnsEachTweenAround) {
    RecordingTween* atStart = AddTween();
    RecordingTween* midway = AddTween();
    midway->SetTweenFactor(0.5f);
    play->playDirection = Direction::Toggle;
    play->Play(true);
    EXPECT_EQ(Played(atStart), Direction::Forward);
    EXPECT_EQ(Played(midway), Direction::Reverse);
}

TEST_F(UGUIPlayTweenTest, ResetOnPlayRestartsEveryTweenAndResetIfDisabledOnlyTheStoppedOnes) {
    const struct {
        bool resetOnPlay;
        bool resetIfDisabled;
        float playing;  // factors after the second click
        // Both tweens stand at 0.75 before the second Play, which adds one step of 0.25. Without a
        // reset that gives 1.0; a reset to 0 first gives 0.25. With resetIfDisabled only the
        // stopped tween starts over, hence 1.0 and 0.25.
        float stopped;
    } cases[] = {{false, false, 1.0f, 1.0f}, {true, false, 0.25f, 0.25f}, {false, true, 1.0f, 0.25f}};
    for (const auto& c : cases) {
        RecordingTween* playing = AddTween();
        RecordingTween* stopped = AddTween();
        play->resetOnPlay = c.resetOnPlay;
        play->resetIfDisabled = c.resetIfDisabled;
        play->Play(true);  // 0.25 at once
        Frames(1);         // their first frame steps twice: 0.75
        // Switching it off keeps its factor at 0.75, so a later 0.25 can only come from a reset.
        stopped->SetEnabled(false);
        play->Play(true);
        EXPECT_FLOAT_EQ(playing->tweenFactor(), c.playing) << c.resetOnPlay << c.resetIfDisabled;
        EXPECT_FLOAT_EQ(stopped->tweenFactor(), c.stopped) << c.resetOnPlay << c.resetIfDisabled;
        scene().DestroyImmediate(playing);
        scene().DestroyImmediate(stopped);
    }
}

TEST_F(UGUIPlayTweenTest, TheGroupFinishesOnceAfterItsLongestTween) {
    // The groups cover staggered ends, tweens with no duration that can finish while the group is
    // still being started, and a mix of both. In the mix the zero-length tween must not end the
    // group while the 1.0 tween still runs.
    const std::vector<std::vector<float>> groups = {{0.25f, 0.5f, 1.0f}, {0.0f, 0.0f, 0.0f}, {0.0f, 1.0f}};
    for (const auto& durations : groups) {
        std::vector<RecordingTween*> tweens;
        for (float d : durations) tweens.push_back(AddTween(d));
        int finished = 0;
        bool allStopped = false;
        engine::Object* seen = nullptr;
        UGUIEventDelegate::Set(&play->onFinished, [&] {
            ++finished;
            // `current` names the component whose callbacks are running. It is read here because
            // it is empty again once they return, as checked below.
            seen = UGUIPlayTween::current.get();
            allStopped = true;
            for (auto* t : tweens) allStopped = allStopped && !t->enabled();
        });
        play->Play(true);
        // Eight steps of 0.25 cover twice the longest duration, so a second, wrong finish would
        // have time to show up.
        Frames(8);
        EXPECT_EQ(finished, 1) << durations.size() << " tweens, the last " << durations.back();
        EXPECT_TRUE(allStopped);
        EXPECT_EQ(seen, play);
        EXPECT_FALSE(UGUIPlayTween::current);
        for (auto* t : tweens) scene().DestroyImmediate(t);
    }
}

TEST_F(UGUIPlayTweenTest, OnlyTweensOfTheGroupPlayAndChildrenOnlyWhenAsked) {
    RecordingTween* own = AddTween();
    RecordingTween* otherGroup = AddTween();
    // The other tweens and the play component keep the default group, so this one no longer
    // matches.
    otherGroup->tweenGroup = 3;
    engine::GameObject* child = scene().CreateObject("Child", target);
    RecordingTween* childTween = AddTween(1.0f, child);

    play->Play(true);
    EXPECT_TRUE(own->enabled());
    EXPECT_FALSE(otherGroup->enabled());
    EXPECT_FALSE(childTween->enabled());

    play->includeChildren = true;
    play->Play(true);
    EXPECT_TRUE(childTween->enabled());
    // The second Play starts `own` again while it is still running, yet the count is 2, own plus
    // child. It starts afresh with each play instead of adding to the last one.
    EXPECT_EQ(play->activeCount(), 2);
}

// With the default condition a play on an inactive target does nothing: it neither enables the
// tween nor turns the object on. EnableThenPlay activates the target first and then plays as
// usual.
TEST_F(UGUIPlayTweenTest, AnInactiveTargetPlaysOnlyWhenTheConditionSwitchesItOn) {
    RecordingTween* tween = AddTween();
    target->SetActive(false);
    play->Play(true);
    EXPECT_FALSE(tween->enabled());
    EXPECT_FALSE(target->activeSelf());

    play->ifDisabledOnPlay = EnableCondition::EnableThenPlay;
    play->Play(true);
    EXPECT_TRUE(target->activeInHierarchy());
    EXPECT_EQ(Played(tween), Direction::Forward);
}

TEST_F(UGUIPlayTweenTest, DisableAfterReverseSwitchesTheTargetOffOnlyAfterAReversePlayEnds) {
    RecordingTween* tween = AddTween(0.5f);
    play->disableWhenFinished = DisableCondition::DisableAfterReverse;
    Frames(1);  // the play component's start
    play->Play(true);
    Frames(4);
    EXPECT_FALSE(tween->enabled());
    EXPECT_TRUE(target->activeSelf()) << "a forward play leaves it on";

    // The reverse play starts from the end that the forward play reached, so there is a way back
    // to travel before the target may go off.
    play->Play(false);
    Frames(1);
    EXPECT_TRUE(target->activeSelf()) << "still playing";
    Frames(3);
    EXPECT_FALSE(target->activeSelf());
}

// With no tween to wait for, the play counts as finished within the call. No frame runs between
// Play and the check.
TEST_F(UGUIPlayTweenTest, ATargetWithoutTweensIsSwitchedOffAtOnce) {
    play->disableWhenFinished = DisableCondition::DisableAfterForward;
    Frames(1);
    play->Play(true);
    EXPECT_FALSE(target->activeSelf());
}

TEST_F(UGUIPlayTweenTest, AnEnableTriggerPlaysWhenTheComponentComesOn) {
    RecordingTween* tween = AddTween();
    play->trigger = Trigger::OnEnable;
    // The component is already on when the trigger is set, so it has to go off and on again to be
    // enabled anew. Going off must not play anything.
    play->SetEnabled(false);
    EXPECT_FALSE(tween->enabled());
    play->SetEnabled(true);
    EXPECT_EQ(Played(tween), Direction::Forward);
}

TEST_F(UGUIPlayTweenTest, ALegacyReceiverHearsTheFirstFinishOnly) {
    engine::TypeRegistry::Instance()
        .Register<GroupDoneReceiver>("GroupDoneReceiver")
        .Base<engine::Component>()
        .Method("Done", &GroupDoneReceiver::Done);
    auto* receiver = Node("Receiver")->AddComponent<GroupDoneReceiver>();
    // A tween of no duration lets the group finish inside Play, so no frames are needed.
    AddTween(0.0f);
    play->eventReceiver = engine::Ref<engine::GameObject>(&receiver->gameObject());
    play->callWhenFinished = "Done";
    play->Play(true);
    play->Play(true);
    EXPECT_EQ(receiver->calls, 1);
    // The reference is cleared after the first notification, which is why the second Play leaves
    // the count at 1.
    EXPECT_FALSE(play->eventReceiver);
}

}  // namespace
}  // namespace quell::testing
