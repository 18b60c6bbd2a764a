/*
 * Exercises the processor scheduler through its static calls and checks when callbacks run, how
 * they are cancelled or reset, and what reaches the log. Adding only queues a processor and
 * returns its id; it enters the table at the next step, and conditions, per-frame actions and
 * firings run inside the steps made by Frames or app->Step(). Timed cases depend on the frame
 * step, which the expected frames place between 100 and 125 ms: 300 ms is due in frame 3, while
 * 250 ms is not yet due in frame 2.
 */
#include <gtest/gtest.h>

#include <atomic>
#include <stdexcept>
#include <string>
#include <vector>

#include "core/async/AsyncProcessorManager.h"
#include "engine/app/Time.h"
#include "tests/core/framework_support/AppFixture.h"

namespace quell {
namespace {

using APM = AsyncProcessorManager;

// Releasing before installing restarts the ids at 1, which the tests that expect literal ids rely
// on.
class AsyncProcessorTest : public testing::AppFixture {
protected:
    AsyncProcessorTest() {
        APM::Release();
        driver = APM::Install(*app);
    }
    // The time scale is global, so a test that stopped game time would hold up the game timers of
    // later tests. This body runs before the base fixture is torn down, so the release happens
    // while the app still exists.
    ~AsyncProcessorTest() override {
        engine::Time::SetTimeScale(1.0f);
        APM::Release();
    }
    // Matches by substring and counts a line once however often the text occurs in it.
    int ErrorLines(std::string_view containing) const {
        int n = 0;
        for (const auto& [level, text] : log.lines)
            if (level == engine::LogLevel::Error && text.find(containing) != std::string::npos) ++n;
        return n;
    }
    APM* driver = nullptr;
};

TEST_F(AsyncProcessorTest, IdsCountFromOneAndAProcessorEntersTheTableAtTheNextStep) {
    // Both waits are far longer than the single frame below, so neither processor can fire and
    // leave the table before it is looked up.
    std::uint32_t first = APM::AddTimeProcessor(10.0f, [] {});
    std::uint32_t second = APM::AddFrameProcessor(100, [] {});
    EXPECT_EQ(first, 1u);
    EXPECT_EQ(second, 2u);
    // HasProcessor looks at the table, not at the queue, so an id just returned is not found yet.
    EXPECT_FALSE(APM::HasProcessor(first));
    Frames(1);
    EXPECT_TRUE(APM::HasProcessor(first));
    // A repeated Install returns the manager already in place.
    EXPECT_EQ(APM::Install(*app), driver);
}

TEST_F(AsyncProcessorTest, FrameAndTimeProcessorsFireOnceWhenDueAndTickTheirPerFrameActionUntilThen) {
    struct Case {
        const char* what;
        // Takes the due action first and the per-frame action second.
        std::function<std::uint32_t(std::function<void()>, std::function<void()>)> add;
        int firesInFrame;
    };
    // The argument type picks the unit: an int counts as milliseconds and a float as seconds, so
    // 0.25f waits 250 ms and 300 waits 0.3 s. A zero wait is due in frame 1, the first step after
    // adding.
    const Case cases[] = {
        {"0 frames", [](auto a, auto p) { return APM::AddFrameProcessor(0, a, p); }, 1},
        {"0 ms", [](auto a, auto p) { return APM::AddTimeProcessor(0, a, p); }, 1},
        {"3 frames", [](auto a, auto p) { return APM::AddFrameProcessor(3, a, p); }, 3},
        {"0.25 s", [](auto a, auto p) { return APM::AddTimeProcessor(0.25f, a, p); }, 3},
        {"0.3 s real", [](auto a, auto p) { return APM::AddTimeProcessor(300, a, p, true); }, 3},
    };
    for (const Case& c : cases) {
        int fired = 0, ticks = 0;
        std::int64_t firedAt = 0;
        const std::int64_t start = engine::Time::frameCount();
        c.add([&] { ++fired, firedAt = engine::Time::frameCount() - start; }, [&] { ++ticks; });
        // Six frames outlast the longest case, so a second firing would show, and no callback is
        // left that refers to this iteration's locals.
        Frames(6);
        EXPECT_EQ(fired, 1) << c.what;
        EXPECT_EQ(firedAt, c.firesInFrame) << c.what;
        // The firing frame does not tick as well: a wait of 3 frames ticks in frames 1 and 2 and
        // fires in 3, and a zero wait never ticks.
        EXPECT_EQ(ticks, c.firesInFrame - 1) << c.what;
    }
}

TEST_F(AsyncProcessorTest, GameTimeStopsWithTheTimeScaleAndRealTimeDoesNot) {
    int game = 0, real = 0;
    APM::AddTimeProcessor(0.2f, [&] { ++game; });
    // The empty third argument leaves out the per-frame action so that the last one can select
    // real time.
    APM::AddTimeProcessor(
        0.2f, [&] { ++real; }, {}, true);
    engine::Time::SetTimeScale(0.0f);
    Frames(4);
    EXPECT_EQ(game, 0);
    EXPECT_EQ(real, 1);
    engine::Time::SetTimeScale(1.0f);
    // The stopped timer was held, not dropped: its 200 ms pass within three frames once the scale
    // is back.
    Frames(3);
    EXPECT_EQ(game, 1);
}

TEST_F(AsyncProcessorTest, SecondsAreTruncatedToWholeMilliseconds) {
    int fired = 0;
    APM::AddTimeProcessor(
        0.0015f, [&] { ++fired; }, {}, true);  // waits 1 ms, not 1.5 ms
    // The clock is moved by hand because a whole frame is much coarser than a millisecond. 1.25 ms
    // is past a 1 ms wait and short of a 1.5 ms one.
    clock->Advance(0.00125);
    // The wait counts from the moment of adding, so the processor can enter the table and fire in
    // this same step.
    app->Step();  // 1.25 ms later
    EXPECT_EQ(fired, 1);

    // A float a hair under its decimal value still waits the whole milliseconds it names.
    APM::AddTimeProcessor(
        0.7f, [&] { ++fired; }, {}, true);
    // 0.7f is about 0.69999999, which plain truncation would turn into 699 ms. The checks at 699.5
    // ms and 700.1 ms tell that apart from the expected 700.
    app->Step();
    clock->Advance(0.6995);
    app->Step();
    EXPECT_EQ(fired, 1) << "not yet at 699.5 ms";
    clock->Advance(0.0006);
    app->Step();
    EXPECT_EQ(fired, 2);
}

TEST_F(AsyncProcessorTest, AConditionThatCountsItsCallsFires) {
    int fired = 0;
    // The count lives inside the lambda, so the scheduler must keep calling one stored callable: a
    // fresh copy for each check would stay at 1 and never reach 3.
    APM::AddCondiProcessor([calls = 0]() mutable { return ++calls == 3; }, [&] { ++fired; });
    Frames(5);
    EXPECT_EQ(fired, 1);
}

TEST_F(AsyncProcessorTest, AConditionFiresWhenTrueOrTimesOutOnRealTimeFirst) {
    bool ready = false;
    int fired = 0, timedOut = 0, unlimitedTimedOut = 0;
    APM::AddCondiProcessor([&] { return ready; }, [&] { ++fired; });
    // With steps of about 100 ms, 0.35 s is still open after three frames and over in the fourth.
    const std::uint32_t limited =
        APM::AddCondiProcessor([&] { return ready; }, [&] { ++fired; }, 0.35f, [&] { ++timedOut; });
    // A limit of 0 means no limit, not an immediate timeout; the 20 extra frames at the end check
    // this.
    APM::AddCondiProcessor([] { return false; }, {}, 0.0f, [&] { ++unlimitedTimedOut; });
    engine::Time::SetTimeScale(0.0f);  // the limit runs on real time, paused or not
    Frames(3);
    EXPECT_EQ(timedOut, 0);
    log.lines.clear();
    ready = true;  // due and timed out in the same frame: the limit wins
    Frames(1);
    EXPECT_EQ(timedOut, 1);
    // Both processors share ready and fired, so the single count comes from the one without a
    // limit.
    EXPECT_EQ(fired, 1);
    EXPECT_EQ(log.Count(engine::LogLevel::Info,
                        "**************************  AsyncProcessorManager 回调 Processor ID:" +
                            std::to_string(limited) + " *******************"),
              1);
    Frames(20);
    EXPECT_EQ(unlimitedTimedOut, 0);
}

TEST_F(AsyncProcessorTest, CancellingIsSafeForEveryStateOfAProcessor) {
    int ran = 0;
    const std::uint32_t pending = APM::AddFrameProcessor(0, [&] { ++ran; });
    // Cancelled while still queued, so it must never reach the table.
    APM::RemoveProcessor(pending);
    const std::uint32_t live = APM::AddFrameProcessor(5, [&] { ++ran; });
    Frames(1);
    EXPECT_FALSE(APM::HasProcessor(pending));
    APM::RemoveProcessor(live);
    // A second removal, like one of an unknown id, has no effect.
    APM::RemoveProcessor(live);
    APM::RemoveProcessor(999);  // never issued yet
    // Carries on past the fifth frame, where the cancelled processor would have fired.
    Frames(6);
    EXPECT_EQ(ran, 0);
    EXPECT_FALSE(APM::HasProcessor(live));

    // The id cancelled before it was handed out still works once it is.
    APM::Release();
    // Ids restart after Release, so 1 and 2 are not handed out yet. Removing them must leave no
    // mark that would swallow the processor that gets id 1 next.
    APM::RemoveProcessor(1);
    APM::RemoveProcessor(2);
    const std::uint32_t reused = APM::AddFrameProcessor(0, [&] { ++ran; });
    EXPECT_EQ(reused, 1u);
    Frames(1);
    EXPECT_EQ(ran, 1);
}

TEST_F(AsyncProcessorTest, CallbacksMayCancelOrResetTheirOwnProcessorWhileTheyRun) {
    // Captured by reference because the id is known only after the add returns. Callbacks run in
    // later steps, so they see the real id.
    std::uint32_t self = 0;
    std::vector<std::string> trace;
    self = APM::AddFrameProcessor(
        2,
        [&] {
            trace.push_back("fired");
            APM::RemoveProcessor(self);
        },
        [&] {
            trace.push_back("tick");
            APM::RemoveProcessor(self);  // cancels itself from its per-frame action
        });
    Frames(4);
    // The tick of frame 1 removes the processor, so the firing due in frame 2 never comes.
    EXPECT_EQ(trace, (std::vector<std::string>{"tick"}));

    std::uint32_t cond = 0;
    int condCalls = 0;
    cond = APM::AddCondiProcessor(
        [&] {
            ++condCalls;
            APM::RemoveProcessor(cond);
            return true;
        },
        [&] { trace.push_back("condition fired"); });
    Frames(2);
    EXPECT_EQ(condCalls, 1);

    // A firing always ends the processor: a reset from inside its own action is accepted but
    // does not make it fire again.
    std::uint32_t timer = 0;
    int rounds = 0;
    // A named std::function, so that the action can hand itself over again in the reset.
    std::function<void()> again = [&] {
        ++rounds;
        // The reset succeeds because the processor is still in the table while its own action
        // runs.
        EXPECT_TRUE(APM::ResetTimeProcessor(timer, 100, again));
    };
    timer = APM::AddTimeProcessor(100, again);
    Frames(8);
    EXPECT_EQ(rounds, 1);
    EXPECT_FALSE(APM::HasProcessor(timer));
}

TEST_F(AsyncProcessorTest, AProcessorAddedFromACallbackFirstRunsInTheNextStep) {
    // If neither callback ran, the check would compare -1 with 0 and fail.
    std::int64_t innerAt = -1, outerAt = -1;
    APM::AddFrameProcessor(0, [&] {
        outerAt = engine::Time::frameCount();
        APM::AddFrameProcessor(0, [&] { innerAt = engine::Time::frameCount(); });
    });
    Frames(3);
    EXPECT_EQ(innerAt, outerAt + 1);
}

TEST_F(AsyncProcessorTest, FrameIntervalsSpaceTheActionsOut) {
    const std::int64_t start = engine::Time::frameCount();
    std::vector<std::int64_t> at;
    auto record = [&] { at.push_back(engine::Time::frameCount() - start); };
    // The waits are 0, 2 and 4 frames. A zero wait fires in frame 1, so the result is 1, 2, 4 and
    // not 1, 3, 5.
    std::vector<std::uint32_t> ids = APM::AddFrameIntervalProcessors({record, record, record}, 2);
    EXPECT_EQ(ids, (std::vector<std::uint32_t>{1, 2, 3}));
    Frames(6);
    EXPECT_EQ(at, (std::vector<std::int64_t>{1, 2, 4}));
}

TEST_F(AsyncProcessorTest, ResettingNeedsALiveTimeProcessor) {
    const std::uint32_t frame = APM::AddFrameProcessor(10, [] {});
    const std::uint32_t cond = APM::AddCondiProcessor([] { return false; }, {});
    int fired = 0;
    // The old action adds 10 and the replacement adds 1, so a final 1 shows that only the
    // replacement ran.
    const std::uint32_t timer = APM::AddTimeProcessor(1000, [&] { fired += 10; });
    EXPECT_FALSE(APM::ResetTimeProcessor(timer, 100, [] {})) << "still pending";
    Frames(1);
    EXPECT_FALSE(APM::ResetTimeProcessor(frame, 100, [] {}));
    EXPECT_FALSE(APM::ResetTimeProcessor(cond, 100, [] {}));
    EXPECT_FALSE(APM::ResetTimeProcessor(77, 100, [] {}));
    EXPECT_TRUE(APM::ResetTimeProcessor(timer, 200, [&] { ++fired; }));
    Frames(2);
    EXPECT_EQ(fired, 1);
}

TEST_F(AsyncProcessorTest, ThrowingCallbacksAreLoggedAndAFailingConditionIsDroppedAfterTheLimit) {
    int after = 0;
    APM::AddFrameProcessor(0, [] { throw std::runtime_error("bad action"); });
    Frames(1);
    EXPECT_EQ(ErrorLines("**************************  AsyncProcessorManager Processor 回调出现异常  ID:1 "
                         "*******************"),
              1);
    EXPECT_EQ(ErrorLines("bad action"), 1);

    driver->ErrorCountLimit = 2;
    log.lines.clear();
    const std::uint32_t failing =
        APM::AddCondiProcessor([]() -> bool { throw std::runtime_error("bad condition"); }, {});
    // Added second so that it comes after the failing one in the pass. It runs in frames 1 and 3
    // and misses frame 2, where the failing one reaches the limit of 2 and is dropped.
    APM::AddCondiProcessor(
        [&] {
            ++after;
            return false;
        },
        {});
    Frames(3);
    EXPECT_EQ(ErrorLines("错误次数:1) 错误:=>>"), 1);
    EXPECT_EQ(ErrorLines("错误次数:2) 错误:=>>"), 1);
    EXPECT_EQ(ErrorLines("异步处理器Process (" + std::to_string(failing) + ") 由于错误次数超限被清理"), 1);
    EXPECT_EQ(after, 2) << "the processor after it is skipped in that frame only";
    EXPECT_FALSE(APM::HasProcessor(failing));
    Frames(1);
    EXPECT_EQ(after, 3);
}

TEST_F(AsyncProcessorTest, TaskResultsArriveOnTheMainThread) {
    // Written by the main thread while a worker reads it, hence atomic.
    std::atomic<bool> release{false};
    int doneCalls = 0, result = 0;
    APM::AddTaskProcessor(
        [&] {
            // Holds the task open, so its completion cannot arrive in the first frame. The flag
            // must be set before WaitIdle, which would otherwise wait for this loop forever.
            while (!release) {
            }
        },
        [&] { ++doneCalls; });
    APM::AddTaskProcessor<int>([] { return 42; }, [&](const int& v) { result = v; });
    APM::AddTaskProcessor([] { throw std::runtime_error("disk full"); }, [&] { ++doneCalls; });
    APM::AddTaskProcessor<int>([]() -> int { throw std::runtime_error("no answer"); },
                               [&](const int&) { ++doneCalls; });
    Frames(1);
    EXPECT_EQ(doneCalls, 0);
    release = true;
    app->workers().WaitIdle();
    // Finished tasks still need a step, since the completion callbacks run there.
    Frames(1);
    // Only the first task counts: a task that throws is logged and its completion callback is not
    // called.
    EXPECT_EQ(doneCalls, 1);
    EXPECT_EQ(result, 42);
    EXPECT_EQ(ErrorLines("Task.任务执行错误----disk full"), 1);
    EXPECT_EQ(ErrorLines("Task.回调错误----std::runtime_error: no answer"), 1);
}

TEST_F(AsyncProcessorTest, ADelayedCancelWaitsForItsTime) {
    int fired = 0;
    const std::uint32_t id = APM::AddTimeProcessor(1000, [&] { ++fired; });
    // The delay applies to the removal: still present after about 200 ms, gone after about 500 ms,
    // well before the timer's own 1000 ms.
    APM::RemoveProcessor(id, 300);
    Frames(2);
    EXPECT_TRUE(APM::HasProcessor(id));
    Frames(3);
    EXPECT_FALSE(APM::HasProcessor(id));
    Frames(10);
    EXPECT_EQ(fired, 0);
}

TEST_F(AsyncProcessorTest, OnlyAnEnabledManagerStepsTheProcessors) {
    int fired = 0;
    driver->SetEnabled(false);
    // Adding works while the manager is disabled; the processor waits in the queue and fires in
    // the first enabled frame.
    APM::AddFrameProcessor(0, [&] { ++fired; });
    Frames(2);
    EXPECT_EQ(fired, 0);
    driver->SetEnabled(true);
    Frames(1);
    EXPECT_EQ(fired, 1);
}

}  // namespace
}  // namespace quell
