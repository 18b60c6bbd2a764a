/*
 * Checks a helper that runs one callback after a group of tweens has completed, and a repeatable
 * random number derived from a seed or a date. The tween tests share a fixture whose engine is
 * stepped by hand, so completion is counted in steps and not in real time. The test of today's
 * value swaps in a fixed wall clock.
 */
#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <vector>

#include "core/time/loom/TimeTool.h"
#include "core/tools/CommonUtils.h"
#include "engine/app/Clocks.h"
#include "engine/tween/TweenEngine.h"
#include "engine/tween/Tweens.h"

namespace quell {
namespace {

class WhenAllComplete : public ::testing::Test {
protected:
    // Steps of 0.1 s; returns the step (from 1) at which `ran` first became non-zero, or 0.
    int StepUntilRan(int steps) {
        // Stops at the first step after which the callback has run; with ran already above zero,
        // that is step 1.
        for (int i = 1; i <= steps; ++i) {
            tweens.Step(0.1f, 0.1f);
            if (ran > 0) return i;
        }
        return 0;
    }
    engine::Tween Lasting(float seconds) {
        return engine::tweens::Progress(seconds, [](float) {});
    }

    engine::TweenEngine tweens;
    int ran = 0;
};

TEST_F(WhenAllComplete, RunsOnceWhenTheLastTweenCompletes) {
    engine::Tween shortTween = Lasting(0.5f);
    engine::Tween longTween = Lasting(1.0f);
    CommonUtils::WhenAllComplete({shortTween, std::nullopt, longTween}, [&] { ++ran; });
    EXPECT_EQ(ran, 0);
    EXPECT_EQ(StepUntilRan(30), 10);  // the 1 s tween, not the 0.5 s one
    StepUntilRan(10);
    EXPECT_EQ(ran, 1);
}

TEST_F(WhenAllComplete, RunsAtOnceWithoutAnyTween) {
    CommonUtils::WhenAllComplete({}, [&] { ++ran; });
    CommonUtils::WhenAllComplete({std::nullopt, std::nullopt}, [&] { ++ran; });
    EXPECT_EQ(ran, 2);
}

TEST_F(WhenAllComplete, AKilledTweenKeepsTheCallbackFromEverRunning) {
    engine::Tween finishing = Lasting(0.2f);
    engine::Tween killed = Lasting(1.0f);
    CommonUtils::WhenAllComplete({finishing, killed}, [&] { ++ran; });
    tweens.Step(0.1f, 0.1f);
    // Killed after 0.1 of its 1 s, the tween never completes. The other one still finishes, so the
    // engine ends up with no active tween, and even then the callback must not run.
    killed.Kill();
    EXPECT_EQ(StepUntilRan(30), 0);
    EXPECT_EQ(tweens.activeCount(), 0u);
}

TEST_F(WhenAllComplete, KeepsTheTweensOwnCompletionCallbacksAndCountsACompletedTween) {
    engine::Tween done = Lasting(0.1f);
    done.SetAutoKill(false);
    tweens.Step(0.2f, 0.2f);  // complete, and still there without auto-kill
    int ownCallback = 0;
    engine::Tween running = Lasting(0.25f);
    running.OnComplete([&] { ++ownCallback; });
    CommonUtils::WhenAllComplete({done, running}, [&] { ++ran; });
    // Only the running tween is waited for: 0.25 s passes during the third 0.1 s step.
    EXPECT_EQ(StepUntilRan(10), 3);
    EXPECT_EQ(ownCallback, 1);
}

TEST(FixedRandom, IsTheFractionOfTheSineOfTheSeed) {
    EXPECT_EQ(CommonUtils::GetFixedDouble(0), 0.0);
    // sin(1) is 0.84147098..., and 10000 times that is 8414.70984..., whose fraction is the
    // expected value.
    EXPECT_DOUBLE_EQ(CommonUtils::GetFixedDouble(1), 0.7098480789645691);
    // 5 March 2024: 3 * 31 + 2024 * 380 + 5
    EXPECT_DOUBLE_EQ(CommonUtils::GetFixedRandom(LoomFramework::Date(2024, 3, 5)), 0.027856041968334466);
    // The sine is negative for many of these seeds, and a plain fraction of it would be too; the
    // result must still lie from 0 to below 1.
    for (int seed = -1000; seed <= 1000; seed += 7) {
        const double value = CommonUtils::GetFixedDouble(seed);
        EXPECT_GE(value, 0.0);
        EXPECT_LT(value, 1.0);
    }
}

TEST(FixedRandom, TodaysValueHoldsForTheLocalDayAndChangesWithIt) {
    auto clock = std::make_shared<engine::FixedWallClock>(1709596801000, 0);  // 2024-03-05 00:00:01 UTC
    auto previous = engine::IWallClock::SetCurrent(clock);
    const double morning = CommonUtils::GetFixedRandom(LoomFramework::TimeTool::GetDate());
    clock->Set(1709683199000);  // 23:59:59 the same day
    const double night = CommonUtils::GetFixedRandom(LoomFramework::TimeTool::GetDate());
    clock->Advance(2000);  // into 6 March
    const double nextDay = CommonUtils::GetFixedRandom(LoomFramework::TimeTool::GetDate());
    clock->Set(1709668800000);  // 20:00 UTC on the 5th is already the 6th at UTC+8
    clock->SetOffset(8 * 3600);
    const double eastOfUtc = CommonUtils::GetFixedRandom(LoomFramework::TimeTool::GetDate());
    // The clock is put back by hand, as no scope object does it here; otherwise later tests would
    // go on reading the fixed one.
    engine::IWallClock::SetCurrent(previous);

    EXPECT_EQ(morning, night);
    EXPECT_DOUBLE_EQ(morning, 0.027856041968334466);
    EXPECT_DOUBLE_EQ(nextDay, 0.5882833872266815);
    EXPECT_EQ(eastOfUtc, nextDay);
}

}  // namespace
}  // namespace quell
