#include <gtest/gtest.h>

#include <vector>

#include "engine/app/Application.h"
#include "engine/app/Time.h"
#include "engine/scene/Component.h"
#include "engine/scene/Scene.h"
#include "tests/support/TempFolder.h"

namespace engine {
namespace {

class Host : public Component {};

class RoutineFixture : public ::testing::Test {
protected:
    RoutineFixture() : app(Config(data), std::make_unique<ManualFrameClock>()) {
        host = app.scene().CreateObject("host")->AddComponent<Host>();
    }
    static ApplicationConfig Config(const quell::testing::TempFolder& data) {
        ApplicationConfig c;
        c.dataDir = data.path();
        c.fixedDeltaTime = 0.25;
        return c;
    }
    void Frames(int n) {
        for (int i = 0; i < n; ++i) app.Step();
    }
    quell::testing::TempFolder data;
    Application app;
    Host* host;
    std::vector<std::string> trace;
};

Routine Steps(std::vector<std::string>& trace) {
    trace.push_back("start");
    co_await WaitForNextFrame{};
    trace.push_back("frame");
    co_await WaitForSeconds{1.0f};
    trace.push_back("second");
}

TEST_F(RoutineFixture, RunsToTheFirstWaitAtOnceThenResumesInTheRoutinePhase) {
    StartRoutine(*host, Steps(trace));
    EXPECT_EQ(trace, (std::vector<std::string>{"start"}));
    Frames(1);
    EXPECT_EQ(trace.back(), "frame");
    Frames(3);  // 0.75 s of the second
    EXPECT_EQ(trace.back(), "frame");
    Frames(1);
    EXPECT_EQ(trace.back(), "second");
    EXPECT_EQ(app.routines().runningCount(), 0u);
}

Routine Child(std::vector<std::string>& trace) {
    co_await WaitForNextFrame{};
    co_await WaitForNextFrame{};
    trace.push_back("child done");
}

Routine Parent(std::vector<std::string>& trace, bool& flag) {
    co_await Child(trace);
    trace.push_back("parent resumed");
    co_await WaitUntil{[&flag] { return flag; }};
    trace.push_back("condition met");
}

TEST_F(RoutineFixture, AwaitsNestedRoutinesAndConditions) {
    bool flag = false;
    StartRoutine(*host, Parent(trace, flag));
    Frames(3);
    EXPECT_EQ(trace, (std::vector<std::string>{"child done", "parent resumed"}));
    Frames(2);
    EXPECT_EQ(trace.size(), 2u);
    flag = true;
    Frames(1);
    EXPECT_EQ(trace.back(), "condition met");
}

Routine Forever(int& ticks) {
    for (;;) {
        ++ticks;
        co_await WaitForNextFrame{};
    }
}

TEST_F(RoutineFixture, StopsByIdByHostAndWhenTheHostGoesAway) {
    int a = 0, b = 0;
    RoutineId ida = StartRoutine(*host, Forever(a));
    StartRoutine(*host, Forever(b));
    Frames(2);
    StopRoutine(ida);
    Frames(2);
    EXPECT_EQ(a, 3);
    EXPECT_EQ(b, 5);
    host->gameObject().SetActive(false);
    Frames(2);
    EXPECT_EQ(b, 5);
    EXPECT_EQ(app.routines().runningCount(), 0u);
}

Routine WaitsForTask(std::shared_ptr<WorkerTaskBase> task, bool& done) {
    co_await WaitForTask{task};
    done = true;
}

TEST_F(RoutineFixture, WaitsForAWorkerTask) {
    bool done = false;
    auto task = app.workers().Run<int>([] { return 1; });
    StartRoutine(*host, WaitsForTask(task, done));
    app.workers().WaitIdle();
    Frames(1);
    EXPECT_TRUE(done);
}

}  // namespace
}  // namespace engine

namespace engine {
namespace {

class Starter : public Component {
public:
    std::vector<std::string>* trace = nullptr;
    bool started = false;
    void Update() override {
        if (started) return;
        started = true;
        StartRoutine(*this, Steps(*trace));
    }
};

TEST_F(RoutineFixture, ARoutineStartedInAnUpdateWaitsForTheNextFrame) {
    auto* s = app.scene().CreateObject("s")->AddComponent<Starter>();
    s->trace = &trace;
    Frames(1);
    EXPECT_EQ(trace, (std::vector<std::string>{"start"}));
    Frames(1);
    EXPECT_EQ(trace.back(), "frame");
}

}  // namespace
}  // namespace engine
