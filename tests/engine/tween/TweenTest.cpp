/*
 * Covers the life of a single tween: its start value, delay, loops, callbacks, pausing, completion
 * and death, as well as how the engine copes with failures and with changes made during a step.
 * Most tests animate the fixture's float x through ToX, advance time with Run and then check x,
 * the handle and the log that Note fills. Tweens are made without naming an engine and go to the
 * current instance, which is the fixture's own unless a test creates another. A finished or killed
 * tween leaves its handle inert, so tests that reuse one switch auto-kill off first.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <stdexcept>
#include <string>
#include <vector>

#include "engine/app/Application.h"
#include "engine/app/Time.h"
#include "engine/object/Log.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "engine/tween/TweenEngine.h"
#include "engine/tween/Tweens.h"
#include "tests/support/CapturedLog.h"
#include "tests/support/TempFolder.h"

namespace engine {
namespace {

using quell::testing::CapturedLog;
using quell::testing::TempFolder;

class TweenTest : public ::testing::Test {
protected:
    // Steps of 1/8 s add up exactly, so times on that grid are hit without rounding.
    void Run(float seconds, float dt = 0.125f) {
        // The slack stops a sum that lands just short of the goal from causing one more step.
        for (float t = 0.0f; t < seconds - 1e-6f; t += dt) engine.Step(dt, dt);
    }
    Tween ToX(float end, float duration) {
        return tweens::To([this] { return x; }, [this](const float& v) { x = v; }, end, duration);
    }

    // Constructing it makes it the instance that new tweens join, so it has to exist before a test
    // builds any.
    TweenEngine engine;
    float x = 0.0f;
    std::vector<std::string> log;
    auto Note(std::string what) {
        // Copies the text, as the callback runs long after the argument is gone.
        return [this, what] { log.push_back(what); };
    }
};

TEST_F(TweenTest, ValueTweenEasesFromStartToEndAndKillsItselfWhenDone) {
    Tween linear = ToX(10.0f, 1.0f).SetEase(Ease::Linear);
    Run(0.25f);
    EXPECT_FLOAT_EQ(x, 2.5f);
    EXPECT_TRUE(linear.IsPlaying());
    EXPECT_FLOAT_EQ(linear.Elapsed(), 0.25f);
    EXPECT_FLOAT_EQ(linear.Duration(), 1.0f);
    Run(0.75f);
    EXPECT_FLOAT_EQ(x, 10.0f);
    EXPECT_FALSE(linear.IsActive());
    // The engine drops the finished tween as well; an inactive handle alone wouldn't show that.
    EXPECT_EQ(engine.activeCount(), 0u);

    x = 0.0f;
    ToX(10.0f, 1.0f);  // the default ease, OutQuad
    Run(0.5f);
    // Differs from the 5 a linear tween would give: OutQuad at 0.5 is 1 - 0.25 = 0.75.
    EXPECT_FLOAT_EQ(x, 7.5f);
}

TEST_F(TweenTest, StartValueIsReadWhenTheDelayEnds) {
    ToX(10.0f, 1.0f).SetEase(Ease::Linear).SetDelay(0.5f).OnStart(Note("start"));
    Run(0.25f);
    EXPECT_EQ(x, 0.0f);
    EXPECT_TRUE(log.empty());
    x = 4.0f;  // changed while the tween waits
    Run(0.75f);
    // At 1 s the tween is half a second past its delay. Starting from the 4 read at that moment,
    // it stands at 4 + 6 / 2 = 7; a start of 0 would give 5.
    EXPECT_FLOAT_EQ(x, 7.0f);
    Run(1.0f);
    EXPECT_EQ(log, std::vector<std::string>{"start"});
}

TEST_F(TweenTest, LoopsRestartGoBackAndForthOrBuildOnEachOther) {
    struct Case {
        LoopType type;
        // A quarter into the second cycle: Restart is at 2.5 again, Yoyo has come back from 10 to
        // 7.5, and Incremental has added 2.5 to the 10 it reached. With three cycles Yoyo ends on
        // a forward pass, hence 10.
        float at1_25, atEnd;
    } cases[] = {{LoopType::Restart, 2.5f, 10.0f},
                 {LoopType::Yoyo, 7.5f, 10.0f},
                 {LoopType::Incremental, 12.5f, 30.0f}};
    for (const Case& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.type));
        x = 0.0f;
        int steps = 0, completes = 0;
        ToX(10.0f, 1.0f)
            .SetEase(Ease::Linear)
            .SetLoops(3, c.type)
            .OnStepComplete([&] { ++steps; })
            .OnComplete([&] { ++completes; });
        Run(1.25f);
        EXPECT_FLOAT_EQ(x, c.at1_25);
        EXPECT_EQ(steps, 1);
        Run(2.0f);
        EXPECT_FLOAT_EQ(x, c.atEnd);
        EXPECT_EQ(steps, 3);
        EXPECT_EQ(completes, 1);
    }
}

TEST_F(TweenTest, UnevenStepsStillLandOnTheEndAndComplete) {
    struct Case {
        float delay, duration;
        int loops;
        // None of these steps is exact in binary, so the cycle ends fall between steps or miss
        // them by a rounding error.
        float dt;
    } cases[] = {{0.1f, 0.3f, 1, 1.0f / 60.0f}, {0.7f, 0.1f, 3, 0.1f}, {0.0f, 0.15f, 7, 1.0f / 30.0f}};
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.delay << " " << c.duration << " x" << c.loops);
        x = 0.0f;
        int completes = 0;
        ToX(1.0f, c.duration).SetDelay(c.delay).SetLoops(c.loops).OnComplete([&] { ++completes; });
        // The extra 0.1 s lets a step that falls short of the end be followed by another one.
        Run(c.delay + c.duration * c.loops + 0.1f, c.dt);
        // Exact on purpose: the last write must be the goal itself and not an eased value close to
        // it.
        EXPECT_EQ(x, 1.0f);
        EXPECT_EQ(completes, 1);
        EXPECT_EQ(engine.activeCount(), 0u);
    }
}

TEST_F(TweenTest, YoyoPlaysTheEaseBackwardsAndEndlessLoopsNeverComplete) {
    Tween t =
        ToX(10.0f, 1.0f).SetEase(Ease::InQuad).SetLoops(-1, LoopType::Yoyo).OnComplete(Note("complete"));
    Run(1.5f);
    EXPECT_FLOAT_EQ(x, 2.5f);  // InQuad at 0.5 on the way back
    Run(100.0f, 0.25f);
    EXPECT_TRUE(t.IsPlaying());
    // 101.5 s have passed with one cycle per second, and the half-finished one doesn't count.
    EXPECT_EQ(t.CompletedLoops(), 101);
    EXPECT_TRUE(std::isinf(t.Duration()));
    EXPECT_TRUE(log.empty());
}

TEST_F(TweenTest, CallbacksRunInOrderEvenWhenOneStepCrossesEveryLoop) {
    ToX(10.0f, 0.25f)
        .SetLoops(2)
        .OnStart(Note("start"))
        .OnUpdate(Note("update"))
        .OnStepComplete(Note("step"))
        .OnComplete(Note("complete"))
        .OnKill(Note("kill"));
    engine.Step(0.125f, 0.125f);
    // Crosses the end of both loops at once. The step callback runs for each loop, but the update
    // only once for the whole step, between the two; completion and kill follow in that order.
    engine.Step(5.0f, 5.0f);
    EXPECT_EQ(log,
              (std::vector<std::string>{"start", "update", "step", "update", "step", "complete", "kill"}));
    EXPECT_FLOAT_EQ(x, 10.0f);
}

TEST_F(TweenTest, KillStopsWithOrWithoutCompletingAndRunsEachCallbackOnce) {
    for (bool complete : {false, true}) {
        SCOPED_TRACE(complete);
        x = 0.0f;
        log.clear();
        Tween t = ToX(10.0f, 1.0f).SetEase(Ease::Linear).OnComplete(Note("complete")).OnKill(Note("kill"));
        // Taken while the tween is alive, so it can still tell how the tween ended once the handle
        // is dead.
        TweenCompletion done = t.Completion();
        Run(0.5f);
        t.Kill(complete);
        // The second call must change nothing: the log below holds each callback once.
        t.Kill(complete);
        // Shows that a killed tween stays where it was, at 5 if it wasn't completed.
        Run(1.0f);
        EXPECT_FALSE(t.IsActive());
        EXPECT_FLOAT_EQ(x, complete ? 10.0f : 5.0f);
        EXPECT_EQ(log, complete ? (std::vector<std::string>{"complete", "kill"})
                                : std::vector<std::string>{"kill"});
        EXPECT_EQ(done.IsCompleted(), complete);
        // Either way the outcome is settled; completed or not is told by the line above.
        EXPECT_FALSE(done.IsPending());
    }
}

TEST_F(TweenTest, KillingATargetsTweensFromInsideOneOfItsCallbacks) {
    GameObject a("a"), b("b");
    float y = 0.0f, z = 0.0f;
    int yCompletes = 0;
    // x's update kills every tween of `a`, itself included, and completes them.
    ToX(10.0f, 1.0f).SetTarget(&a).OnUpdate([&] { engine.Kill(&a, true); }).OnKill(Note("x killed"));
    tweens::To([&] { return y; }, [&](const float& v) { y = v; }, 10.0f, 1.0f, &a).OnComplete([&] {
        ++yCompletes;
    });
    // Made for another target, so it goes on undisturbed and shows that the step carried on past
    // the killed tweens.
    tweens::To([&] { return z; }, [&](const float& v) { z = v; }, 10.0f, 1.0f, &b).SetEase(Ease::Linear);
    Run(0.5f);
    EXPECT_FLOAT_EQ(x, 10.0f);
    EXPECT_FLOAT_EQ(y, 10.0f);
    EXPECT_EQ(yCompletes, 1);
    EXPECT_EQ(log, std::vector<std::string>{"x killed"});
    EXPECT_FALSE(engine.IsTweening(&a));
    EXPECT_TRUE(engine.IsTweening(&b));
    EXPECT_FLOAT_EQ(z, 5.0f);
}

TEST_F(TweenTest, TweensMadeDuringAStepStartOnTheNextOne) {
    float y = 0.0f;
    ToX(1.0f, 0.125f).OnComplete([&] {
        tweens::To([&] { return y; }, [&](const float& v) { y = v; }, 8.0f, 1.0f).SetEase(Ease::Linear);
    });
    engine.Step(0.125f, 0.125f);
    // The new tween sits out the step that created it, although it is already counted as active.
    // Its first half second then brings it to 4, with none of the earlier step added.
    EXPECT_EQ(y, 0.0f);
    EXPECT_EQ(engine.activeCount(), 1u);
    engine.Step(0.5f, 0.5f);
    EXPECT_FLOAT_EQ(y, 4.0f);
}

TEST_F(TweenTest, UnscaledTweensPlayWhileTheTimeScaleIsZero) {
    TempFolder data;
    Application app(
        [&] {
            ApplicationConfig c;
            c.dataDir = data.path();
            c.fixedDeltaTime = 0.25;
            return c;
        }(),
        std::make_unique<ManualFrameClock>());
    // Time is global state: it is reset here and again before the checks, so the zero scale
    // doesn't leak into other tests.
    Time::Reset();
    Time::SetTimeScale(0.0f);
    // From here the application's frames drive the engine, so the test steps the app and not the
    // engine.
    engine.AttachTo(app);
    float y = 0.0f;
    ToX(10.0f, 1.0f).SetEase(Ease::Linear).SetUnscaled();
    tweens::To([&] { return y; }, [&](const float& v) { y = v; }, 10.0f, 1.0f);
    app.Step();
    app.Step();
    Time::Reset();
    // Two frames of 0.25 s of unscaled time make half of the tween; the scaled one got no time at
    // all.
    EXPECT_FLOAT_EQ(x, 5.0f);
    EXPECT_EQ(y, 0.0f);
}

TEST_F(TweenTest, ADestroyedTargetEndsItsTweensWithoutCallingIntoIt) {
    auto object = GameObject::Create("die");
    Transform& transform = object->transform();
    Tween move = tweens::LocalMove(transform, {10.0f, 0.0f, 0.0f}, 1.0f)
                     .OnUpdate(Note("update"))
                     .OnComplete(Note("complete"))
                     .OnKill(Note("kill"));
    Run(0.125f);
    // One update has run, which proves the tween was under way before its target went. Stops here
    // if not, as the later checks compare against this count.
    ASSERT_EQ(log.size(), 1u);
    object.reset();  // the sanitizer build catches any later write to the freed transform
    Run(1.0f);
    EXPECT_FALSE(move.IsActive());
    // No further callback runs, the kill callback included.
    EXPECT_EQ(log.size(), 1u);
    EXPECT_EQ(engine.activeCount(), 0u);
}

TEST_F(TweenTest, FailuresAreLoggedAndTheEngineGoesOn) {
    CapturedLog capture;
    float y = 0.0f;
    // A throwing callback is logged and its tween goes on; a throwing setter ends only its tween.
    Tween noisy = ToX(10.0f, 1.0f).OnUpdate([] { throw std::runtime_error("callback broke"); });
    Tween broken = tweens::To([] { return 0.0f; },
                              [](const float&) { throw std::runtime_error("setter broke"); }, 1.0f, 1.0f);
    tweens::To([&] { return y; }, [&](const float& v) { y = v; }, 10.0f, 1.0f);
    // Eight steps, so the callback throws again and again while x still reaches its goal.
    Run(1.0f);
    EXPECT_FLOAT_EQ(x, 10.0f);
    EXPECT_FLOAT_EQ(y, 10.0f);
    EXPECT_FALSE(broken.IsActive());
    ASSERT_GE(capture.lines.size(), 2u);
    // The first line belongs to the callback because its tween was made first and so plays first.
    EXPECT_NE(capture.lines.front().second.find("callback broke"), std::string::npos);
    int setterLines = 0;
    for (auto& line : capture.lines) setterLines += line.second.find("setter broke") != std::string::npos;
    // One line for the setter over all steps shows that the first throw ended its tween.
    EXPECT_EQ(setterLines, 1);
}

TEST_F(TweenTest, PausePlayRestartRewindAndComplete) {
    Tween t = ToX(10.0f, 1.0f)
                  .SetEase(Ease::Linear)
                  .SetAutoKill(false)
                  .SetDelay(0.25f)
                  .OnComplete(Note("complete"));
    Run(0.75f);
    // 0.75 s less the 0.25 s delay is half of the tween.
    EXPECT_FLOAT_EQ(x, 5.0f);
    t.Pause();
    Run(0.5f);
    EXPECT_FLOAT_EQ(x, 5.0f);
    EXPECT_FALSE(t.IsPlaying());
    t.Play();
    Run(0.25f);
    EXPECT_FLOAT_EQ(x, 7.5f);

    t.Rewind();
    EXPECT_EQ(x, 0.0f);
    // Rewinding leaves the tween paused. Were it playing, 0.5 s would cover the delay and bring x
    // to 2.5.
    Run(0.5f);
    EXPECT_EQ(x, 0.0f);

    t.Restart(false);  // without its delay
    Run(0.25f);
    EXPECT_FLOAT_EQ(x, 2.5f);

    t.Complete();
    EXPECT_EQ(x, 10.0f);
    EXPECT_TRUE(t.IsComplete());
    // Completing moves the clock to the end too, not just the value.
    EXPECT_FLOAT_EQ(t.Elapsed(), t.Duration());
    EXPECT_TRUE(t.IsActive());  // auto-kill is off
    EXPECT_EQ(log, std::vector<std::string>{"complete"});

    t.Restart();
    // A plain Restart waits out the delay again: 0.25 s of waiting, then 0.25 s of play.
    Run(0.5f);
    EXPECT_FLOAT_EQ(x, 2.5f);
}

TEST_F(TweenTest, CompletingAnEndlessTweenEndsTheCycleItIsIn) {
    Tween t = ToX(10.0f, 1.0f)
                  .SetEase(Ease::Linear)
                  .SetLoops(-1, LoopType::Incremental)
                  .OnComplete(Note("complete"));
    Run(1.5f);
    // There is no last cycle to jump to, so the current one is finished: x goes from 15 to 20, the
    // end of the second cycle.
    t.Complete();
    EXPECT_FLOAT_EQ(x, 20.0f);
    EXPECT_EQ(log, std::vector<std::string>{"complete"});
    EXPECT_FALSE(t.IsActive());
}

TEST_F(TweenTest, CompletionFiresOnceForEarlyAndLateSubscribers) {
    Tween t = ToX(1.0f, 0.5f).SetAutoKill(false);
    TweenCompletion done = t.Completion();
    int early = 0, late = 0, dropped = 0;
    done.Subscribe([&] { ++early; });
    // The number that Subscribe returns is what Unsubscribe takes.
    done.Unsubscribe(done.Subscribe([&] { ++dropped; }));
    EXPECT_TRUE(done.IsPending());
    Run(1.0f);
    EXPECT_TRUE(done.IsCompleted());
    // A second run to the end must not reach subscribers again, as the completion was settled by
    // the first.
    t.Restart();
    Run(1.0f);
    EXPECT_EQ(early, 1);
    t.Completion().Subscribe([&] { ++late; });  // already complete: runs at once
    EXPECT_EQ(late, 1);
    EXPECT_EQ(dropped, 0);

    Tween killed = ToX(1.0f, 0.5f);
    TweenCompletion never = killed.Completion();
    never.Subscribe([&] { ++dropped; });
    killed.Kill();
    Run(1.0f);
    // Subscribing after a kill gives 0, the value for no subscription, and the callback is dropped
    // rather than run.
    EXPECT_EQ(never.Subscribe([&] { ++dropped; }), 0u);
    EXPECT_EQ(dropped, 0);
    // An empty handle has nothing to wait for, so its completion isn't pending either.
    EXPECT_FALSE(Tween().Completion().IsPending());
}

TEST_F(TweenTest, TheHandleOfAKilledTweenDoesNothing) {
    Tween t = ToX(10.0f, 1.0f);
    t.Kill();
    // Setters on a dead handle still return it, so a chain stays valid. From would show 10 at once
    // on a live tween, which makes the later check that x is 0 a real one.
    t.SetDelay(1.0f).SetLoops(3).SetEase(Ease::InBack).OnComplete(Note("complete")).SetRelative().From();
    t.Play();
    t.Restart();
    t.Complete();
    Run(2.0f);
    EXPECT_FALSE(t);
    EXPECT_EQ(t.Elapsed(), 0.0f);
    EXPECT_EQ(t.target(), nullptr);
    EXPECT_EQ(x, 0.0f);
    EXPECT_TRUE(log.empty());
}

TEST_F(TweenTest, FromRelativeSpeedIntegersAndZeroDuration) {
    x = 3.0f;
    // From swaps the ends: x jumps to 10 and runs back to the 3 it held, passing 6.5 half-way.
    ToX(10.0f, 1.0f).SetEase(Ease::Linear).From();
    EXPECT_EQ(x, 10.0f);  // shown at once
    Run(0.5f);
    EXPECT_FLOAT_EQ(x, 6.5f);
    Run(0.5f);

    x = 3.0f;
    // The goal is 3 + 10 = 13, and at double speed the second is over after 0.5 s, so 0.25 s
    // brings it half-way to 8.
    ToX(10.0f, 1.0f).SetEase(Ease::Linear).SetRelative().SetSpeed(2.0f);
    Run(0.25f);
    EXPECT_FLOAT_EQ(x, 8.0f);
    Run(0.25f);
    EXPECT_FLOAT_EQ(x, 13.0f);

    int n = 0;
    tweens::To([&] { return n; }, [&](const int& v) { n = v; }, 3, 1.0f).SetEase(Ease::Linear);
    Run(0.625f);
    EXPECT_EQ(n, 2);  // 1.875 rounds to 2

    ToX(-1.0f, 0.0f).OnComplete(Note("instant"));
    // Even a step of no time finishes a tween without duration, writing its goal and running its
    // completion.
    engine.Step(0.0f, 0.0f);
    EXPECT_EQ(x, -1.0f);
    EXPECT_EQ(log, std::vector<std::string>{"instant"});
}

TEST_F(TweenTest, EnginesStackAndClearDropsEverythingQuietly) {
    {
        // Takes over as the instance while the block lasts and gives way to the fixture's engine
        // when it is destroyed.
        TweenEngine inner;
        EXPECT_EQ(&TweenEngine::Instance(), &inner);
        tweens::To([this] { return x; }, [this](const float& v) { x = v; }, 1.0f, 1.0f).OnKill(Note("kill"));
        EXPECT_EQ(engine.activeCount(), 0u);
        // Clearing is not killing: the tween goes without its kill callback, so the log stays
        // empty.
        inner.Clear();
        EXPECT_EQ(inner.activeCount(), 0u);
    }
    EXPECT_EQ(&TweenEngine::Instance(), &engine);
    EXPECT_TRUE(log.empty());
}

}  // namespace
}  // namespace engine
