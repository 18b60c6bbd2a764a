/*
 * Drives the tweener through whole frames and direct calls, then compares the samples it recorded,
 * pairs of eased factor and finished flag, with worked values. One frame moves the clock by 0.25
 * s, so a one-second tween advances 0.25 a step. The tests go from stepping, delay and wrap styles
 * to easing shapes, then to finish callbacks and the reuse of components by Begin. Finish tests
 * use a zero duration, so that Play finishes before it returns and no further frames are needed.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <iterator>
#include <string>
#include <utility>
#include <vector>

#include "engine/app/Time.h"
#include "engine/object/TypeRegistry.h"
#include "tests/support/CapturedLog.h"
#include "tests/ui/tween/TweenTestScene.h"
#include "ui/tween/UGUITweenScale.h"

namespace quell::testing {
namespace {

using Samples = std::vector<std::pair<float, bool>>;
using Method = UGUITweener::Method;
using Style = UGUITweener::Style;
using Direction = UGUITweener::Direction;

// A legacy finish receiver: remembers the tween it was told about.
class FinishReceiver : public engine::Component {
public:
    // The argument is a plain object reference, so a test can compare the pointer that arrived
    // with the tween that finished.
    void OnTweenDone(engine::Ref<engine::Object> tween) {
        ++calls;
        last = std::move(tween);
    }
    int calls = 0;
    engine::Ref<engine::Object> last;
};

class UGUITweenerTest : public TweenScene {
protected:
    void SetUp() override {
        TweenScene::SetUp();
        // The legacy finish call looks its method up by the text in callWhenFinished, so the
        // receiver type has to be registered with that method name before a tween ends.
        engine::TypeRegistry::Instance()
            .Register<FinishReceiver>("FinishReceiver")
            .Base<engine::Component>()
            .Method("OnTweenDone", &FinishReceiver::OnTweenDone);
    }

    // Sets the duration before any frame runs, so the tween's first step already uses it. The
    // object owns the component; the pointer is only for the test to look through.
    RecordingTween* Add(float duration = 1.0f) {
        auto* tween = Node()->AddComponent<RecordingTween>();
        tween->duration = duration;
        return tween;
    }
};

// The first frame steps twice, in Start and in Update, giving 0.25 and 0.5. The next two frames
// give 0.75 and 1.0. Landing exactly on 1 does not finish the tween: the fourth frame would reach
// 1.25, so the factor is held at 1 and the finished flag is set. Hence five samples from four
// frames.
TEST_F(UGUITweenerTest, NewTweenStepsOnItsFirstFrameStartAndUpdateAndEndsExactlyAtOne) {
    RecordingTween* tween = Add();
    Frames(4);
    EXPECT_EQ(tween->samples,
              (Samples{{0.25f, false}, {0.5f, false}, {0.75f, false}, {1.0f, false}, {1.0f, true}}));
    EXPECT_FALSE(tween->enabled());
    Frames(2);
    EXPECT_EQ(tween->samples.size(), 5u) << "a finished tween steps no more";
}

// With no duration there is nothing to divide the frame delta by, yet Play must still deliver one
// final sample: 1 when going forward, 0 when going back.
TEST_F(UGUITweenerTest, ZeroDurationFinishesAtTheFirstStepAtTheEndOfItsDirection) {
    for (const bool forward : {true, false}) {
        Frames(1);  // a frame delta to play with
        RecordingTween* tween = Add(0.0f);
        tween->Play(forward);
        // Checked with no frame in between, because Play itself takes the first step.
        EXPECT_EQ(tween->samples, (Samples{{forward ? 1.0f : 0.0f, true}})) << "forward " << forward;
        EXPECT_FALSE(tween->enabled());
    }
}

TEST_F(UGUITweenerTest, DelayWaitsOnGameTimeAndRestartsAfterReenabling) {
    RecordingTween* tween = Add();
    tween->delay = 0.5f;
    // Start notes a start time 0.5 s ahead. Frames one and two lie before it, and the third, two
    // deltas after the first, reaches it.
    Frames(2);
    EXPECT_TRUE(tween->samples.empty());
    Frames(1);
    EXPECT_EQ(tween->samples, (Samples{{0.25f, false}})) << "the first advance takes the whole frame";

    // Switching off and on makes the tween wait its delay again but keeps its factor, so the next
    // step goes from 0.25 to 0.5 and does not begin at 0.
    tween->SetEnabled(false);
    tween->SetEnabled(true);
    Frames(2);
    EXPECT_EQ(tween->samples.size(), 1u);
    Frames(1);
    EXPECT_FLOAT_EQ(tween->last(), 0.5f);
}

TEST_F(UGUITweenerTest, IgnoreTimeScaleRunsOnUnscaledTime) {
    RecordingTween* scaled = Add();
    RecordingTween* unscaled = Add();
    unscaled->ignoreTimeScale = true;
    // A scale of zero stops game time while unscaled time runs on. Two frames are three steps, so
    // the unscaled tween reaches 0.75 and the other stays at 0.
    engine::Time::SetTimeScale(0.0f);
    Frames(2);
    EXPECT_FLOAT_EQ(scaled->last(), 0.0f);
    EXPECT_FLOAT_EQ(unscaled->last(), 0.75f);
}

TEST_F(UGUITweenerTest, PingPongTurnsAtBothEndsAndNeverFinishes) {
    RecordingTween* tween = Add();
    tween->style = Style::PingPong;
    Frames(4);  // 1.25 s of play
    EXPECT_FLOAT_EQ(tween->tweenFactor(), 0.75f);
    EXPECT_EQ(tween->direction(), Direction::Reverse);
    Frames(4);
    EXPECT_FLOAT_EQ(tween->tweenFactor(), 0.25f);
    EXPECT_EQ(tween->direction(), Direction::Forward);
    EXPECT_TRUE(tween->enabled());
}

TEST_F(UGUITweenerTest, LoopKeepsTheFractionAndNeverFinishes) {
    // A step far longer than the whole tween shows that all full rounds are dropped, not just one:
    // 2.3 must become 0.3 and not 1.3.
    RecordingTween* tween = Add(0.25f / 2.3f);  // 2.3 per step
    tween->style = Style::Loop;
    Frames(1);
    ASSERT_GE(tween->samples.size(), 1u);
    EXPECT_NEAR(tween->samples[0].first, 0.3f, 1e-4f);
    Frames(20);
    EXPECT_TRUE(tween->enabled());
    // The range is half open: a loop wraps before it reports 1, and no wrap counts as a finish.
    for (const auto& [factor, finished] : tween->samples) {
        EXPECT_GE(factor, 0.0f);
        EXPECT_LT(factor, 1.0f);
        EXPECT_FALSE(finished);
    }
}

// Only a factor of exactly 0 turns the tween forward; even 0.01 sends it back. Toggle enables the
// tween but leaves the first step to a later frame, so no sample may exist yet.
TEST_F(UGUITweenerTest, ToggleTurnsForwardOnlyFromZeroAndStepsNothing) {
    const struct {
        float factor;
        Direction expected;
    } cases[] = {{0.0f, Direction::Forward}, {0.01f, Direction::Reverse}, {1.0f, Direction::Reverse}};
    for (const auto& c : cases) {
        RecordingTween* tween = Add();
        tween->SetEnabled(false);
        tween->SetTweenFactor(c.factor);
        tween->Toggle();
        EXPECT_EQ(tween->direction(), c.expected) << c.factor;
        EXPECT_TRUE(tween->enabled());
        EXPECT_TRUE(tween->samples.empty());
    }
}

TEST_F(UGUITweenerTest, ResetToBeginningStartsAReversedTweenAtOne) {
    RecordingTween* tween = Add();
    tween->SetTweenFactor(0.5f);
    // At factor 0.5 Toggle picks reverse, which makes 1 the beginning that the reset has to return
    // to. The reset also samples there at once, with the finished flag unset.
    tween->Toggle();
    tween->ResetToBeginning();
    EXPECT_FLOAT_EQ(tween->tweenFactor(), 1.0f);
    EXPECT_EQ(tween->samples, (Samples{{1.0f, false}}));
}

// EaseIn at 0.5 is 1 - sin(45 degrees) = 0.292893, and steeper squares it to 0.085786. EaseInOut
// at 0.25 is 0.25 - 1/(2 pi) = 0.090845; steeper doubles that, squares it and halves it to
// 0.016506. Input outside 0 to 1 is clamped first, so 1.5 gives 1. BounceOut is BounceIn mirrored:
// 1 - 0.765625 = 0.234375.
TEST_F(UGUITweenerTest, EasingShapesTheFactorBeforeTheCurve) {
    const struct {
        Method method;
        bool steeper;
        float in;
        float out;
    } cases[] = {
        {Method::Linear, false, 0.3f, 0.3f},         {Method::Linear, false, 1.5f, 1.0f},
        {Method::Linear, false, -0.5f, 0.0f},        {Method::EaseIn, false, 0.5f, 0.292893f},
        {Method::EaseIn, true, 0.5f, 0.085786f},     {Method::EaseOut, false, 0.5f, 0.707107f},
        {Method::EaseOut, true, 0.5f, 0.914214f},    {Method::EaseInOut, false, 0.25f, 0.090845f},
        {Method::EaseInOut, true, 0.25f, 0.016506f}, {Method::BounceIn, false, 0.5f, 0.765625f},
        {Method::BounceIn, false, 0.2f, 0.30274f},   {Method::BounceOut, false, 0.5f, 0.234375f},
    };
    RecordingTween* tween = Add();
    for (const auto& c : cases) {
        tween->method = c.method;
        tween->steeperCurves = c.steeper;
        tween->Sample(c.in, false);
        EXPECT_NEAR(tween->last(), c.out, 2e-5f) << static_cast<int>(c.method) << " steeper " << c.steeper;
    }
    tween->method = Method::Linear;
    // A curve rising to 2 tells the order of the stages apart from the easing: linear 0.25 comes
    // out as 0.5. The finished flag passes through unchanged.
    tween->animationCurve = engine::AnimationCurve::Linear(0.0f, 0.0f, 1.0f, 2.0f);
    tween->Sample(0.25f, true);
    EXPECT_EQ(tween->samples.back(), (std::pair{0.5f, true}));
}

// The points include both ends, where every method must give 0 and 1, and places on either side of
// the bounces' turns. The two BounceOut rows are equal because the steeper switch does not alter
// that method.
TEST_F(UGUITweenerTest, EveryMethodKeepsTheShapeItWasTunedWith) {
    // Sampled from the tweener's own curves before it eased through the engine's. The two agree to
    // float rounding: at most 2.4e-7 apart over every float in [0, 1].
    constexpr float kAt[] = {0.0f, 0.05f, 0.1f,  0.2f, 0.3f, 0.36f, 0.4f, 0.5f,
                             0.6f, 0.7f,  0.75f, 0.8f, 0.9f, 0.95f, 1.0f};
    const struct {
        Method method;
        bool steeper;
        float out[std::size(kAt)];
    } cases[] = {
        {Method::EaseIn,
         false,
         {0.0f, 0.00308269262f, 0.0123116374f, 0.04894346f, 0.108993471f, 0.155672073f, 0.190982938f,
          0.292893231f, 0.412214756f, 0.546009421f, 0.617316544f, 0.690983057f, 0.843565464f, 0.921540856f,
          1.0f}},
        {Method::EaseIn,
         true,
         {0.0f, 9.50299363e-06f, 0.000151576416f, 0.00239546224f, 0.0118795764f, 0.0242337938f, 0.0364744812f,
          0.0857864469f, 0.169921011f, 0.29812628f, 0.381079704f, 0.477457583f, 0.711602688f, 0.849237561f,
          1.0f}},
        {Method::EaseOut,
         false,
         {0.0f, 0.0784590989f, 0.156434476f, 0.309017003f, 0.453990549f, 0.535826862f, 0.587785244f,
          0.707106769f, 0.809017062f, 0.891006529f, 0.923879504f, 0.95105654f, 0.987688363f, 0.996917307f,
          1.0f}},
        {Method::EaseOut,
         true,
         {0.0f, 0.15076232f, 0.288397193f, 0.522542477f, 0.70187372f, 0.784543276f, 0.830078959f,
          0.914213538f, 0.963525534f, 0.988120437f, 0.994205654f, 0.997604549f, 0.999848425f, 0.999990523f,
          1.0f}},
        {Method::EaseInOut,
         false,
         {0.0f, 0.000818420202f, 0.00645107776f, 0.0486346632f, 0.148634672f, 0.237369046f, 0.306451082f,
          0.5f, 0.693548977f, 0.851365328f, 0.909154952f, 0.951365352f, 0.99354893f, 0.999181569f, 1.0f}},
        {Method::EaseInOut,
         true,
         {0.0f, 1.34110451e-06f, 8.32378864e-05f, 0.00473067164f, 0.0441845357f, 0.112688124f, 0.187824547f,
          0.5f, 0.812175512f, 0.955815434f, 0.983494341f, 0.995269299f, 0.999916792f, 0.999998689f, 1.0f}},
        {Method::BounceIn,
         false,
         {0.0f, 0.0189212505f, 0.0756850019f, 0.302740008f, 0.68116504f, 0.980877697f, 0.909998834f,
          0.765624642f, 0.772500455f, 0.930626154f, 0.972655356f, 0.939999759f, 0.98812604f, 0.984531224f,
          1.0f}},
        {Method::BounceOut,
         false,
         {0.0f, 0.0154687762f, 0.0118739605f, 0.0600002408f, 0.0693738461f, 0.182399273f, 0.227499545f,
          0.234375358f, 0.0900011063f, 0.31883496f, 0.526968718f, 0.697260022f, 0.924314976f, 0.981078744f,
          1.0f}},
        {Method::BounceOut,
         true,
         {0.0f, 0.0154687762f, 0.0118739605f, 0.0600002408f, 0.0693738461f, 0.182399273f, 0.227499545f,
          0.234375358f, 0.0900011063f, 0.31883496f, 0.526968718f, 0.697260022f, 0.924314976f, 0.981078744f,
          1.0f}},
    };
    RecordingTween* tween = Add();
    // Without a curve the eased value comes out as it is, so the curve's own rounding cannot use
    // up the narrow tolerance.
    tween->animationCurve.reset();
    for (const auto& c : cases) {
        tween->method = c.method;
        tween->steeperCurves = c.steeper;
        for (std::size_t i = 0; i < std::size(kAt); ++i) {
            tween->Sample(kAt[i], false);
            // The limit of 3e-7 sits just above the 2.4e-7 by which the two versions may differ.
            EXPECT_NEAR(tween->last(), c.out[i], 3e-7f)
                << "method " << static_cast<int>(c.method) << " steeper " << c.steeper << " at " << kAt[i];
        }
    }
}

// Callbacks added during a finish wait for the next one. The finish works on the list as it stood,
// so what a callback adds goes into a fresh list, and the persistent ones are put back behind it.
TEST_F(UGUITweenerTest, FinishCallbacksKeepPersistentOnesDropOneShotsAndKeepWhatTheyAdded) {
    Frames(1);
    RecordingTween* tween = Add(0.0f);
    int persistent = 0, once = 0, late = 0;
    std::vector<bool> sawCurrent;
    tween->AddOnFinished([&] {
        ++persistent;
        sawCurrent.push_back(UGUITweener::current.get() == tween);
    });
    // The last argument marks the callback as one-shot: it runs in the first finish and is not put
    // back.
    UGUIEventDelegate::Add(&tween->onFinished, UGUICallback([&] { ++once; }), true);
    bool added = false;
    tween->AddOnFinished([&] {
        // Without this guard each finish would add one more callback, and the later counts would
        // no longer be fixed.
        if (added) return;
        added = true;
        tween->AddOnFinished([&] { ++late; });
    });

    tween->Play(true);
    EXPECT_EQ((std::vector{persistent, once, late}), (std::vector{1, 1, 0}));
    EXPECT_EQ(tween->onFinished.size(), 3u) << "the added one, then the two persistent ones";
    EXPECT_FALSE(UGUITweener::current);

    // The second finish runs the late callback for the first time, the persistent one again and
    // the one-shot no more.
    tween->Play(true);
    EXPECT_EQ((std::vector{persistent, once, late}), (std::vector{2, 1, 1}));
    EXPECT_EQ(sawCurrent, (std::vector{true, true}));
}

// The inner Play still steps and samples the end value, hence two finished samples, but the
// callbacks are not entered again. Otherwise a callback that replays its own tween would recurse
// without end.
TEST_F(UGUITweenerTest, AFinishInsideItsOwnFinishRunsNoCallbacks) {
    Frames(1);
    RecordingTween* tween = Add(0.0f);
    int calls = 0;
    tween->AddOnFinished([&] {
        if (++calls == 1) tween->Play(true);
    });
    tween->Play(true);
    EXPECT_EQ(calls, 1);
    EXPECT_EQ(tween->samples, (Samples{{1.0f, true}, {1.0f, true}}));
    EXPECT_FALSE(tween->enabled());
}

TEST_F(UGUITweenerTest, NestedFinishesOfOtherTweensEachSeeTheirOwnTween) {
    Frames(1);
    RecordingTween* outer = Add(0.0f);
    RecordingTween* inner = Add(0.0f);
    std::vector<engine::Object*> seen;
    inner->AddOnFinished([&] { seen.push_back(UGUITweener::current.get()); });
    // The outer callback looks at current only after the inner finish has come and gone, so it
    // proves that the outer tween is put back and not just cleared.
    outer->AddOnFinished([&] {
        inner->Play(true);
        seen.push_back(UGUITweener::current.get());
    });
    outer->Play(true);
    EXPECT_EQ(seen, (std::vector<engine::Object*>{inner, outer}));
    EXPECT_FALSE(UGUITweener::current);
}

// The receiver is an object, not a component: the named method is looked up among its components
// and is handed the tween.
TEST_F(UGUITweenerTest, LegacyReceiverIsToldWhichTweenFinished) {
    Frames(1);
    engine::GameObject* receiverObject = Node("Receiver");
    auto* receiver = receiverObject->AddComponent<FinishReceiver>();
    RecordingTween* tween = Add(0.0f);
    tween->eventReceiver = engine::Ref<engine::GameObject>(receiverObject);
    tween->callWhenFinished = "OnTweenDone";
    tween->Play(true);
    EXPECT_EQ(receiver->calls, 1);
    EXPECT_EQ(receiver->last.get(), tween);

    CapturedLog log;
    tween->callWhenFinished = "NoSuchMethod";
    tween->Play(true);
    EXPECT_EQ(receiver->calls, 1);
    EXPECT_TRUE(log.lines.empty()) << "a receiver without the method is no error";
}

TEST_F(UGUITweenerTest, BeginReusesOnlyGroupZeroAndRestartsForward) {
    engine::GameObject* go = Node();
    auto* grouped = go->AddComponent<UGUITweenScale>();
    grouped->tweenGroup = 2;
    // Disabled beforehand, so that a Begin which wrongly picked this component would show up by
    // switching it on.
    grouped->SetEnabled(false);

    UGUITweenScale* began = UGUITweener::Begin<UGUITweenScale>(go, 0.5f);
    ASSERT_NE(began, nullptr);
    EXPECT_NE(began, grouped);
    EXPECT_EQ(go->GetComponents<UGUITweenScale>().size(), 2u);
    EXPECT_FALSE(grouped->enabled());

    int finished = 0;
    // From here to the next Begin each setting is moved off its default, so every check below can
    // fail if Begin forgets to restore that setting.
    began->AddOnFinished([&] { ++finished; });
    began->method = Method::EaseIn;
    began->style = Style::Loop;
    began->animationCurve.reset();
    began->eventReceiver = engine::Ref<engine::GameObject>(go);
    began->callWhenFinished = "Anything";
    began->SetTweenFactor(0.5f);
    began->PlayReverse();

    // The same component must come back, now with a start value, a duration of 2 s and a delay of
    // 0.5 s. The rate is one over the duration, 1 / 2 = 0.5.
    EXPECT_EQ(UGUITweener::Begin<UGUITweenScale>(go, engine::Value(glm::vec3(3.0f)), {}, 2.0f, 0.5f), began);
    EXPECT_EQ(began->from, glm::vec3(3.0f));
    EXPECT_EQ(began->method, Method::Linear);
    EXPECT_EQ(began->style, Style::Once);
    EXPECT_EQ(began->animationCurve, UGUITweener::DefaultCurve());
    EXPECT_FALSE(began->eventReceiver);
    EXPECT_TRUE(began->callWhenFinished.empty());
    EXPECT_FLOAT_EQ(began->tweenFactor(), 0.0f);
    EXPECT_EQ(began->direction(), Direction::Forward);
    EXPECT_FLOAT_EQ(began->amountPerDelta(), 0.5f);
    EXPECT_FLOAT_EQ(began->delay, 0.5f);
    EXPECT_TRUE(began->enabled());
    EXPECT_EQ(began->onFinished.size(), 1u) << "finish callbacks stay";
}

// A null object gives one error line and a null result, so callers have to check what Begin
// returns.
TEST_F(UGUITweenerTest, BeginWithoutAnObjectLogsAndGivesNone) {
    CapturedLog log;
    EXPECT_EQ(UGUITweener::Begin<UGUITweenScale>(nullptr, 1.0f), nullptr);
    EXPECT_EQ(log.Count(engine::LogLevel::Error, "Unable to add UGUITweenScale to "), 1);
}

}  // namespace
}  // namespace quell::testing
