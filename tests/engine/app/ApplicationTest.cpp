/*
 * Runs the application loop by hand, one Step at a time, with a fixed time step, so time advances
 * by a known amount. Hooks, components and queued callbacks record what reaches them, and the
 * tests compare those records with the order or values a frame must give. Pause and focus changes,
 * posted callbacks and destruction take effect inside the next Step, not at the moment they are
 * requested.
 */
#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

#include "engine/app/Application.h"
#include "engine/app/Time.h"
#include "engine/object/Log.h"
#include "engine/scene/Component.h"
#include "engine/scene/Scene.h"
#include "tests/support/CapturedLog.h"
#include "tests/support/TempFolder.h"

namespace engine {
namespace {

// Outlives a single test run, so a test that reads it must clear it first.
std::vector<std::string> g_order;

class Recorder : public Component {
public:
    void Update() override { g_order.push_back(name() + ".Update"); }
    void LateUpdate() override { g_order.push_back(name() + ".LateUpdate"); }
    void OnDestroy() override { g_order.push_back(name() + ".OnDestroy"); }
};

Recorder* AddRecorder(GameObject* go, const std::string& name) {
    auto r = std::make_unique<Recorder>();
    r->SetName(name);
    return static_cast<Recorder*>(go->AttachComponent(std::move(r)));
}

using quell::testing::CapturedLog;
using quell::testing::TempFolder;

// Callers declare the folder before the application, so it is destroyed after the application is.
ApplicationConfig Fixed(const TempFolder& data, double dt) {
    ApplicationConfig c;
    c.dataDir = data.path();
    c.fixedDeltaTime = dt;
    return c;
}

TEST(Application, RunsEveryFrameStepInTheFixedOrder) {
    g_order.clear();
    TempFolder data;
    Application app(Fixed(data, 0.1), std::make_unique<ManualFrameClock>());
    for (auto phase : {FramePhase::Poll, FramePhase::Input, FramePhase::Tween, FramePhase::DelayedCalls,
                       FramePhase::Render}) {
        // The label holds the phase's numeric value, so inserting or reordering phases changes the
        // strings expected below.
        app.AddHook(phase, "hook",
                    [phase] { g_order.push_back("hook" + std::to_string(static_cast<int>(phase))); });
    }
    GameObject* go = app.scene().CreateObject("o");
    Recorder* main = AddRecorder(go, "main");
    Recorder* other = AddRecorder(go, "other");
    app.SetMainComponent(main);
    app.mainThread().Post([] { g_order.push_back("queued"); });
    // Destruction waits for the end of the frame: other still gets Update and LateUpdate, and its
    // OnDestroy comes just before the Render hook.
    app.scene().Destroy(other);
    app.Step();
    // The main component updates ahead of the delayed calls and the other component after them,
    // while LateUpdate has no such split.
    EXPECT_EQ(g_order, (std::vector<std::string>{"hook0", "queued", "hook1", "hook2", "main.Update", "hook3",
                                                 "other.Update", "main.LateUpdate", "other.LateUpdate",
                                                 "other.OnDestroy", "hook4"}));
}

TEST(Application, FixedStepAndTimeScaleDriveTheClock) {
    TempFolder data;
    Application app(Fixed(data, 0.02), std::make_unique<ManualFrameClock>());
    app.Step();
    app.Step();
    EXPECT_EQ(Time::frameCount(), 2);
    EXPECT_NEAR(Time::time(), 0.04, 1e-9);
    Time::SetTimeScale(0.0f);
    app.Step();
    EXPECT_FLOAT_EQ(Time::deltaTime(), 0.0f);
    EXPECT_FLOAT_EQ(Time::unscaledDeltaTime(), 0.02f);
    EXPECT_NEAR(Time::unscaledTime(), 0.06, 1e-6);
    // Time is static state, so the scale is put back to keep the 0 from carrying over into later
    // tests.
    Time::SetTimeScale(1.0f);
}

TEST(Application, AThrowingCallbackIsLoggedAndTheFrameGoesOn) {
    TempFolder data;
    Application app(Fixed(data, 0.1), std::make_unique<ManualFrameClock>());
    int after = 0;
    app.AddHook(FramePhase::Input, "bad", [] { throw std::runtime_error("boom"); });
    app.AddHook(FramePhase::Input, "good", [&] { ++after; });
    // Set up after the application, so only lines logged from here on are counted.
    CapturedLog log;
    app.Step();
    EXPECT_EQ(after, 1);
    ASSERT_EQ(log.lines.size(), 1u);
    EXPECT_NE(log.lines[0].second.find("boom"), std::string::npos);
}

TEST(Application, PauseAndFocusReachComponentsAtTheNextFrame) {
    struct Listener : Component {
        std::vector<std::string> seen;
        void OnApplicationPause(bool p) override { seen.push_back(p ? "pause" : "resume"); }
        void OnApplicationFocus(bool f) override { seen.push_back(f ? "focus" : "blur"); }
    };
    TempFolder data;
    Application app(Fixed(data, 0.1), std::make_unique<ManualFrameClock>());
    auto* l = app.scene().CreateObject("l")->AddComponent<Listener>();
    app.NotifyPause(true);
    app.NotifyFocus(false);
    EXPECT_TRUE(l->seen.empty());
    app.Step();
    app.NotifyPause(true);  // no change, no event
    app.Step();
    EXPECT_EQ(l->seen, (std::vector<std::string>{"pause", "blur"}));
    EXPECT_TRUE(app.isPaused());
}

TEST(Application, WorkerResultsComeBackThroughTheMainThreadQueue) {
    TempFolder data;
    Application app(Fixed(data, 0.1), std::make_unique<ManualFrameClock>());
    int seen = 0;
    auto task = app.workers().Run<int>([&app, &seen] {
        // The worker only posts. The assignment to seen runs inside Step on the main thread, so
        // the plain int needs no lock and is still 0 after WaitIdle.
        app.mainThread().Post([&seen] { seen = 7; });
        return 41 + 1;
    });
    app.workers().WaitIdle();
    EXPECT_EQ(task->status(), TaskStatus::Completed);
    EXPECT_EQ(task->result().value(), 42);
    EXPECT_EQ(seen, 0);
    app.Step();
    EXPECT_EQ(seen, 7);
    // An exception thrown on a worker ends up in the task as the Faulted status and its text,
    // instead of escaping from the thread.
    auto bad = app.workers().Run<void>([] { throw std::runtime_error("disk full"); });
    app.workers().WaitIdle();
    EXPECT_EQ(bad->status(), TaskStatus::Faulted);
    EXPECT_EQ(bad->error(), "disk full");
}

}  // namespace
}  // namespace engine
