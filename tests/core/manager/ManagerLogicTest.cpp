/*
 * Drives a ManagerLogic with fake managers that append "name.hook" to one global trace, which the
 * tests drain and compare after each step. Managers are registered first, then initialised up to a
 * weight, and only then do ticks and lifecycle calls reach them. Frame time comes from the
 * fixture's `dt`, so a test decides how much time each OnUpdate sees.
 */
#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

#include "core/manager/ManagerLogic.h"
#include "tests/support/CapturedLog.h"

namespace quell {
namespace {

// All fakes write here, which makes the order of calls between different managers visible. It
// outlives each test, so the fixture clears it on construction.
std::vector<std::string> g_trace;

// Traces each hook under the manager's name. Awake, init, reset and destroy then pass on to
// ManagerBase, while the pause, focus and scene hooks only trace.
class Recording : public ManagerBase {
public:
    explicit Recording(std::string name) : name_(std::move(name)) {}
    void OnAwake() override {
        Hook("awake");
        ManagerBase::OnAwake();
    }
    void OnInit() override {
        Hook("init");
        ManagerBase::OnInit();
    }
    void OnReset() override {
        Hook("reset");
        ManagerBase::OnReset();
    }
    void OnDestroy() override {
        Hook("destroy");
        ManagerBase::OnDestroy();
    }
    void OnPause(bool paused) override { Hook(paused ? "pause" : "resume"); }
    void OnFocus(bool focus) override { Hook(focus ? "focus" : "blur"); }
    void OnExitScene() override { Hook("exit"); }
    void OnEnterScene() override { Hook("enter"); }

protected:
    void Hook(const std::string& what) { g_trace.push_back(name_ + "." + what); }
    std::string name_;
};

class Ticking : public Recording, public IUpdate, public ILateTick, public IPhysicsTick {
public:
    using Recording::Recording;
    // Tenths of a second as a whole number keep float formatting out of the trace: 0.5 becomes
    // "update 5".
    void OnUpdate(float dt) override { Hook("update " + std::to_string(static_cast<int>(dt * 10))); }
    void OnLateTick(float) override { Hook("late"); }
    void OnPhysicsTick(float) override { Hook("physics"); }
};

class Slow : public Recording, public ISlowUpdate {
public:
    using Recording::Recording;
    void OnSlowUpdate(float dt) override {
        // A slow tick is told a full second however long the frame was; the frames driven below
        // range from 0 to 2.5 s.
        EXPECT_EQ(dt, 1.0f);
        Hook("slow");
    }
};

class Throwing : public Recording, public IUpdate {
public:
    using Recording::Recording;
    // Throws before tracing anything, so the trace holds only what the other managers did.
    void OnUpdate(float) override { throw std::runtime_error("broken"); }
};

class ManagerLogicTest : public ::testing::Test {
protected:
    ManagerLogicTest() {
        g_trace.clear();
        // The lambda reads the member at each call, so assigning `dt` in a test takes effect at
        // the next tick.
        logic.SetDeltaTimeSource([this] { return dt; });
    }
    // Swapping leaves the trace empty, so each expectation covers only the calls since the
    // previous Take. A bare Take() discards the set-up calls.
    std::vector<std::string> Take() {
        std::vector<std::string> out;
        out.swap(g_trace);
        return out;
    }
    using Trace = std::vector<std::string>;
    float dt = 0.5f;
    ManagerLogic logic;
};

TEST_F(ManagerLogicTest, RegistersInOrderAndInitialisesByWeightInRegistrationOrder) {
    Recording storage("storage"), achievements("achievements"), account("account");
    logic.RegisterManager(&storage, LogicWeight::SYSTEM);
    // A null manager is ignored: no awake is traced and the list below still counts three.
    logic.RegisterManager(nullptr, LogicWeight::SYSTEM);
    logic.RegisterManager(&achievements, LogicWeight::GAME);
    logic.RegisterManager(&account, LogicWeight::ACCOUNT);
    EXPECT_EQ(Take(), (Trace{"storage.awake", "achievements.awake", "account.awake"}));
    EXPECT_EQ(logic.managerList().size(), 3u);
    EXPECT_EQ(achievements.logicWeight(), LogicWeight::GAME);

    // Initialising at a weight takes in the lower weights too. Achievements was registered before
    // account but is GAME, so it waits for the next call.
    logic.OnInit(LogicWeight::ACCOUNT);
    EXPECT_EQ(Take(), (Trace{"storage.init", "account.init"}));
    logic.OnInit(LogicWeight::GAME);
    // The repeated call finds nothing left to initialise, so the trace shows a single init.
    logic.OnInit(LogicWeight::GAME);
    EXPECT_EQ(Take(), (Trace{"achievements.init"}));
    EXPECT_EQ(logic.managerInitedList(), (std::vector<ManagerBase*>{&storage, &account, &achievements}));
}

TEST_F(ManagerLogicTest, ResetWalksBackwardsUpToTheWeightAndInitBringsThemBackAtTheEnd) {
    Recording storage("storage"), achievements("achievements"), account("account");
    logic.RegisterManager(&achievements, LogicWeight::GAME);
    logic.RegisterManager(&storage, LogicWeight::SYSTEM);
    logic.RegisterManager(&account, LogicWeight::ACCOUNT);
    logic.OnInit(LogicWeight::GAME);
    Take();

    // Reset takes managers of the given weight and above, so only achievements goes. It stays
    // awake, which is why the next OnInit traces an init without a second awake.
    logic.OnReset(LogicWeight::GAME);
    EXPECT_EQ(Take(), (Trace{"achievements.reset"}));
    EXPECT_FALSE(achievements.isInit());
    EXPECT_TRUE(achievements.isAwake());
    logic.OnInit(LogicWeight::GAME);
    EXPECT_EQ(Take(), (Trace{"achievements.init"}));
    // Achievements was registered first but initialised last, so this list follows initialisation
    // and not registration.
    EXPECT_EQ(logic.managerInitedList(), (std::vector<ManagerBase*>{&storage, &account, &achievements}));

    // SYSTEM is the lowest weight used here, so the whole list is undone from its back: the last
    // manager initialised is the first one reset.
    logic.OnReset(LogicWeight::SYSTEM);
    EXPECT_EQ(Take(), (Trace{"achievements.reset", "account.reset", "storage.reset"}));
    EXPECT_TRUE(logic.managerInitedList().empty());
}

TEST_F(ManagerLogicTest, TicksReachOnlyInitialisedManagersOfEachKindInRegistrationOrder) {
    Ticking audio("audio"), play("play");
    // Has none of the tick interfaces, so it is initialised like the others yet appears in no
    // tick.
    Recording plain("plain");
    logic.RegisterManager(&audio, LogicWeight::SYSTEM);
    logic.RegisterManager(&plain, LogicWeight::SYSTEM);
    logic.RegisterManager(&play, LogicWeight::GAME);
    logic.OnInit(LogicWeight::GAME);
    Take();
    logic.OnUpdate();
    logic.OnLateTick();
    logic.OnPhysicsTick();
    EXPECT_EQ(Take(), (Trace{"audio.update 5", "play.update 5", "audio.late", "play.late", "audio.physics",
                             "play.physics"}));
    // Resetting GAME takes play out of the ticks, and audio, a SYSTEM manager, goes on alone.
    logic.OnReset(LogicWeight::GAME);
    Take();
    dt = 0.0f;  // a stopped game still ticks, with no time passing
    logic.OnUpdate();
    EXPECT_EQ(Take(), (Trace{"audio.update 0"}));
}

TEST_F(ManagerLogicTest, SlowTicksArePhasedOverTheSecondAtMostOncePerFrame) {
    Slow time("time"), pools("pools");
    logic.RegisterManager(&time, LogicWeight::SYSTEM);
    logic.RegisterManager(&pools, LogicWeight::SYSTEM);
    logic.OnInit(LogicWeight::GAME);
    // Two slow managers start half a second apart, so their ticks fall in different frames at a
    // steady frame rate.
    EXPECT_EQ(logic.slowUpdateTimeStamp(), (std::vector<float>{0.0f, 0.5f}));
    Take();

    struct Frame {
        float dt;
        Trace expected;
    };
    // Follow the two time stamps from 0 and 0.5. After 0.5 s pools reaches 1.0, ticks and drops to
    // 0; after 1.0 s time does the same while pools stands at 0.5. The 2.5 s frame lifts them to
    // 2.5 and 3.0, and one tick each leaves 1.5 and 2.0. The next frame leaves 0.5 and 1.0, so
    // only pools has a tick left.
    const Frame frames[] = {
        {0.25f, {}},
        {0.25f, {"pools.slow"}},  // 0.5 s: the second manager's phase comes round first
        {0.25f, {}},
        {0.25f, {"time.slow"}},  // 1.0 s
        {2.5f, {"time.slow", "pools.slow"}},
        {0.0f, {"time.slow", "pools.slow"}},  // the rest of the long frame, one tick per frame
        {0.0f, {"pools.slow"}},
        {0.0f, {}},
    };
    for (const Frame& f : frames) {
        dt = f.dt;
        logic.OnUpdate();
        EXPECT_EQ(Take(), f.expected) << "dt " << f.dt;
    }
}

TEST_F(ManagerLogicTest, LifecycleCallsGoInInitialisationOrderAndDestroyGoesBackwards) {
    Recording a("a"), b("b"), c("c");
    logic.RegisterManager(&a, LogicWeight::SYSTEM);
    logic.RegisterManager(&b, LogicWeight::GAME);
    logic.RegisterManager(&c, LogicWeight::SYSTEM);
    // Leaves b registered and awake but not initialised, to tell the two lists apart. The four
    // calls below skip b, whereas OnDestroy walks the registered managers and reaches it.
    logic.OnInit(LogicWeight::SYSTEM);
    Take();
    logic.OnPause(true);
    logic.OnFocus(false);
    logic.OnExitScene();
    logic.OnEnterScene();
    EXPECT_EQ(Take(),
              (Trace{"a.pause", "c.pause", "a.blur", "c.blur", "a.exit", "c.exit", "a.enter", "c.enter"}));
    logic.OnDestroy();
    EXPECT_EQ(Take(), (Trace{"c.destroy", "b.destroy", "a.destroy"}));
    EXPECT_TRUE(logic.managerList().empty() && logic.managerInitedList().empty());
    EXPECT_TRUE(logic.slowUpdateTimeStamp().empty());
    EXPECT_FALSE(a.isAwake());
}

TEST_F(ManagerLogicTest, AThrowingManagerIsLoggedAndTheOthersStillTick) {
    testing::CapturedLog log;
    Throwing broken("broken");
    Ticking audio("audio");
    // Registered ahead of audio, so its exception comes first and audio's tick shows that the loop
    // went on.
    logic.RegisterManager(&broken, LogicWeight::SYSTEM);
    logic.RegisterManager(&audio, LogicWeight::SYSTEM);
    logic.OnInit(LogicWeight::GAME);
    Take();
    logic.OnUpdate();
    EXPECT_EQ(Take(), (Trace{"audio.update 5"}));
    ASSERT_EQ(log.lines.size(), 1u);
    EXPECT_NE(log.lines[0].second.find("broken"), std::string::npos);
}

}  // namespace
}  // namespace quell
