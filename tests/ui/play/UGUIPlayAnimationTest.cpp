/*
 * Tests playing a clip through UGUIActiveAnimation, on an Animation and on an Animator, and
 * through UGUIPlayAnimation, which starts it from pointer events. The clip raises a CanvasGroup's
 * alpha from 0 to 1 in one second and a frame lasts a quarter second, so alpha moves by 0.25 a
 * frame and shows the clip's position. The driver moves the clip itself while the animation
 * component stays disabled. At the end the driver disables itself and tells its callbacks.
 */
#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "engine/anim/Animation.h"
#include "engine/anim/AnimationClip.h"
#include "engine/anim/Animator.h"
#include "engine/anim/AnimatorController.h"
#include "engine/app/Time.h"
#include "engine/object/TypeRegistry.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/PointerEventData.h"
#include "tests/ui/tween/TweenTestScene.h"
#include "ui/play/PlayTypes.h"
#include "ui/play/UGUIActiveAnimation.h"
#include "ui/play/UGUIPlayAnimation.h"

namespace quell::testing {

// A listener reached by method name: the name registered in SetUp has to equal the player's
// callWhenFinished.
class AnimationDoneReceiver : public engine::Component {
public:
    void Done() { ++calls; }
    int calls = 0;
};

namespace {

using Direction = UGUIActiveAnimation::Direction;
using EnableCondition = UGUIActiveAnimation::EnableCondition;
using DisableCondition = UGUIActiveAnimation::DisableCondition;
using Trigger = UGUIPlayAnimation::Trigger;

// The group's alpha from 0 to 1 over one second: four frames.
std::shared_ptr<const engine::AnimationClip> Ramp() {
    // No target path is set, so the track acts on the object that carries the Animation, where
    // SetUp puts the CanvasGroup.
    engine::AnimationTrack track;
    track.type = "CanvasGroup";
    track.property = "alpha";
    track.curve = engine::AnimationCurve::Linear(0, 0, 1, 1);
    return std::make_shared<engine::AnimationClip>("Ramp", std::vector<engine::AnimationTrack>{track});
}

class UGUIPlayAnimationTest : public TweenScene {
protected:
    void SetUp() override {
        TweenScene::SetUp();
        RegisterPlayTypes();
        engine::TypeRegistry::Instance()
            .Register<AnimationDoneReceiver>("AnimationDoneReceiver")
            .Base<engine::Component>()
            .Method("Done", &AnimationDoneReceiver::Done);
        animated = Node("Animated", true);
        group = animated->AddComponent<engine::CanvasGroup>();
    }

    // The clip is called Ramp but added as "In", and plays have to ask for "In". The component is
    // switched off so that the driver alone moves the time, which tests read through state.
    engine::Animation* AddClipPlayer() {
        auto* animation = animated->AddComponent<engine::Animation>();
        state = animation->AddClip(Ramp(), "In");
        animation->SetEnabled(false);
        return animation;
    }

    // Holds the same ramp as a controller state, so the alpha values match those of the Animation
    // tests. If parsing fails, the test is marked as failed and the animator gets a null
    // controller.
    engine::Animator* AddAnimator() {
        auto result = engine::ParseAnimatorController(
            R"({"layers": [{"name": "Base", "states": [{"name": "Ramp", "clip":
                {"tracks": [{"target": ":CanvasGroup.alpha", "keys": [[0, 0], [1, 1]]}]}}]}]})",
            "ramp");
        EXPECT_TRUE(result) << result.error().message;
        auto* animator = animated->AddComponent<engine::Animator>();
        animator->SetRuntimeAnimatorController(std::move(result).value_or(nullptr));
        animator->SetEnabled(false);
        return animator;
    }

    engine::GameObject* animated = nullptr;
    engine::CanvasGroup* group = nullptr;
    engine::AnimationState* state = nullptr;
    engine::PointerEventData pointer{nullptr};
};

TEST_F(UGUIPlayAnimationTest, AClipPlaysForwardOnUnscaledTimeAndReportsItsEndOnce) {
    engine::Animation* animation = AddClipPlayer();
    // With scaled time stopped, any progress has to come from unscaled time.
    engine::Time::SetTimeScale(0.0f);
    UGUIActiveAnimation* driver = UGUIActiveAnimation::Play(animation, "In", Direction::Forward);
    ASSERT_NE(driver, nullptr);
    int finished = 0;
    driver->onFinished.push_back(std::make_shared<UGUIEventDelegate>(UGUICallback([&] {
        ++finished;
        // current points to the driver during its callbacks and is empty again afterwards, as the
        // last check shows.
        EXPECT_EQ(UGUIActiveAnimation::current.get(), driver);
    })));
    Frames(2);
    EXPECT_FLOAT_EQ(group->alpha(), 0.5f);
    EXPECT_TRUE(driver->isPlaying());
    Frames(2);
    EXPECT_FLOAT_EQ(group->alpha(), 1.0f);
    EXPECT_FALSE(driver->enabled());
    EXPECT_FALSE(animation->enabled()) << "only the driver moves the clip";
    // Two frames past the end would expose a repeated notice.
    Frames(2);
    EXPECT_EQ(finished, 1);
    EXPECT_FALSE(UGUIActiveAnimation::current);
}

TEST_F(UGUIPlayAnimationTest, AReversePlayFromTheStartBeginsAtTheEndAndCanSwitchTheObjectOff) {
    engine::Animation* animation = AddClipPlayer();
    UGUIActiveAnimation* driver =
        UGUIActiveAnimation::Play(animation, "In", Direction::Reverse, EnableCondition::DoNothing,
                                  DisableCondition::DisableAfterReverse);
    ASSERT_NE(driver, nullptr);
    // A reverse play of a clip at time 0 jumps to time 1 and samples at once, before a frame runs.
    EXPECT_FLOAT_EQ(state->time(), 1.0f);
    EXPECT_FLOAT_EQ(group->alpha(), 1.0f);
    // Three frames take the time from 1 to 0.25; the fourth reaches 0, ends the play and switches
    // the object off.
    Frames(3);
    EXPECT_FLOAT_EQ(group->alpha(), 0.25f);
    EXPECT_TRUE(animated->activeSelf());
    Frames(1);
    EXPECT_FLOAT_EQ(group->alpha(), 0.0f);
    EXPECT_FALSE(animated->activeSelf());
}

// In a forward play Finish goes to time 1 and samples it, while Reset returns to time 0 without
// sampling, so alpha and time disagree afterwards.
TEST_F(UGUIPlayAnimationTest, FinishAndResetJumpToTheEndsOfThePresentDirection) {
    engine::Animation* animation = AddClipPlayer();
    UGUIActiveAnimation* driver = UGUIActiveAnimation::Play(animation, "In", Direction::Forward);
    Frames(1);
    driver->Finish();
    EXPECT_FLOAT_EQ(group->alpha(), 1.0f);
    driver->Reset();
    EXPECT_FLOAT_EQ(state->time(), 0.0f);
    EXPECT_FLOAT_EQ(group->alpha(), 1.0f) << "a reset is not sampled";
}

// With the first two conditions Play returns null and leaves the object off, so a caller has to
// check the result; EnableThenPlay switches the object on.
TEST_F(UGUIPlayAnimationTest, AnInactiveObjectIsPlayedOnlyWhenTheConditionSwitchesItOn) {
    engine::Animation* animation = AddClipPlayer();
    animated->SetActive(false);
    for (EnableCondition condition : {EnableCondition::DoNothing, EnableCondition::IgnoreDisabledState}) {
        EXPECT_EQ(UGUIActiveAnimation::Play(animation, "In", Direction::Forward, condition,
                                            DisableCondition::DoNotDisable),
                  nullptr);
    }
    EXPECT_FALSE(animated->activeSelf());
    EXPECT_NE(UGUIActiveAnimation::Play(animation, "In", Direction::Forward, EnableCondition::EnableThenPlay,
                                        DisableCondition::DoNotDisable),
              nullptr);
    EXPECT_TRUE(animated->activeSelf());
}

TEST_F(UGUIPlayAnimationTest, AnAnimatorClipTurnsAroundWhereItIsWhenPlayedBackWhileRunning) {
    engine::Animator* animator = AddAnimator();
    const auto play = [&](Direction direction) {
        return UGUIActiveAnimation::Play(animator, "Ramp", direction, EnableCondition::DoNothing,
                                         DisableCondition::DoNotDisable);
    };
    UGUIActiveAnimation* driver = play(Direction::Forward);
    ASSERT_NE(driver, nullptr);
    Frames(2);
    EXPECT_NEAR(group->alpha(), 0.5f, 1e-5f);
    // The same driver is turned round at 0.5, so one frame back gives 0.25 and the next 0. A clip
    // resting at time 0 would jump to its end instead.
    EXPECT_EQ(play(Direction::Reverse), driver);
    EXPECT_NEAR(group->alpha(), 0.5f, 1e-5f) << "no restart from the end";
    Frames(1);
    EXPECT_NEAR(group->alpha(), 0.25f, 1e-5f);
    Frames(1);
    EXPECT_NEAR(group->alpha(), 0.0f, 1e-5f);
    EXPECT_FALSE(driver->enabled());
    EXPECT_FALSE(animator->enabled());
}

TEST_F(UGUIPlayAnimationTest, PressPlaysForwardOnceAndReleasePlaysBack) {
    engine::Animation* animation = AddClipPlayer();
    animation->SetEnabled(true);
    auto* player = animated->AddComponent<UGUIPlayAnimation>();
    player->clipName = "In";
    player->trigger = Trigger::OnPress;
    // The player has no target set, so within this first frame it finds the Animation on its own
    // object and switches it off.
    Frames(1);
    EXPECT_FALSE(animation->enabled()) << "the player found it and handed it to the driver";
    EXPECT_EQ(player->target.get(), animation);

    player->OnPointerDown(pointer);
    Frames(1);
    EXPECT_FLOAT_EQ(state->time(), 0.25f);
    player->OnPointerDown(pointer);
    EXPECT_FLOAT_EQ(state->time(), 0.25f) << "a second press without a release changes nothing";
    // Release plays back from 0.25, so a single frame is enough to reach 0.
    player->OnPointerUp(pointer);
    auto* driver = animated->GetComponent<UGUIActiveAnimation>();
    ASSERT_NE(driver, nullptr);
    EXPECT_EQ(driver->lastDirection(), Direction::Reverse);
    Frames(1);
    EXPECT_FLOAT_EQ(state->time(), 0.0f);
}

TEST_F(UGUIPlayAnimationTest, ThePlayersCallbacksAndALoneLegacyReceiverHearTheEnd) {
    AddClipPlayer();
    auto* player = animated->AddComponent<UGUIPlayAnimation>();
    player->clipName = "In";
    auto* receiver = Node("Receiver")->AddComponent<AnimationDoneReceiver>();
    player->eventReceiver = engine::Ref<engine::GameObject>(&receiver->gameObject());
    player->callWhenFinished = "Done";
    Frames(1);
    player->OnPointerClick(pointer);
    // Four frames play the whole clip; the fifth is spare.
    Frames(5);
    EXPECT_EQ(receiver->calls, 1);

    int finished = 0;
    // Once onFinished holds a callback, the second end is told to it and the receiver's count
    // stays at 1.
    UGUIEventDelegate::Add(&player->onFinished, [&] {
        ++finished;
        EXPECT_EQ(UGUIPlayAnimation::current.get(), player);
    });
    player->OnPointerClick(pointer);
    Frames(5);
    EXPECT_EQ(finished, 1);
    EXPECT_EQ(receiver->calls, 1) << "the legacy receiver hears the first end only";
}

}  // namespace
}  // namespace quell::testing
