/*
 * Checks that the proxy registry passes each life-cycle step to the right proxies in the right
 * order, that a proxy's messages reach its own handler, and that a proxy job ends with the answer
 * its handler gives. Journal proxies write every step into one shared list, which a test takes and
 * compares. Registering starts a proxy up, initialising puts it on `ProxyInitedList`, and a reset
 * takes it off again so that a later initialisation reaches it. Proxies and journal live as long
 * as the process, so the fixture empties the journal before it registers anything.
 */
#include <gtest/gtest.h>

#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "core/events/EventManager.h"
#include "services/network/proxies/ChallengeProxy.h"
#include "services/network/proxies/ProxyExecutionJob.h"
#include "services/network/proxies/ProxyLogic.h"
#include "tests/core/framework_support/AppFixture.h"
#include "tests/support/CapturedLog.h"

namespace quell::proxy_test {

using Steps = std::vector<std::string>;

// Proxies that write their steps into one journal; one class per weight, as proxies are singletons.
Steps& Journal() {
    // One list for all proxies, so it shows the order between them and not just the steps of each.
    static Steps journal;
    return journal;
}

template <class T>
class JournalProxy : public Proxy<T> {
public:
    void OnInit() override { Journal().push_back(Name() + " init"); }
    void OnReset() override { Journal().push_back(Name() + " reset"); }
    void OnShutdown() override { Journal().push_back(Name() + " shutdown"); }
    void OnStartup() override { Journal().push_back(Name() + " startup"); }
    void OnPause(bool paused) override { Journal().push_back(Name() + (paused ? " paused" : " resumed")); }
    void OnFocus(bool focused) override {
        Journal().push_back(Name() + (focused ? " focused" : " unfocused"));
    }

private:
    // Gives the bare class name, such as `GameProxy`, without the namespace; the expected steps
    // below are built on that.
    static std::string Name() { return ProxyMessageName<T>(); }
};

class GameProxy : public JournalProxy<GameProxy> {};
class AccountProxy : public JournalProxy<AccountProxy> {};
class SystemProxy : public JournalProxy<SystemProxy> {};

struct Ping {
    int id = 0;
};

// A proxy that counts the messages its HTTP handler receives.
class PingProxy : public Proxy<PingProxy> {
public:
    void OnInit() override { RegistHttpHandler<Ping>(EventHandler<Ping>(this, &PingProxy::OnPing)); }
    // This handler is a new object, not the one given in OnInit. Removal works because the two
    // match by target and method, so both lines must name the same method.
    void OnShutdown() override { UnregisterHttpHandler<Ping>(EventHandler<Ping>(this, &PingProxy::OnPing)); }
    void OnPing(const Ping& ping) { received.push_back(ping.id); }
    std::vector<int> received;
};

class ProxyLogicTest : public ::testing::Test {
protected:
    ProxyLogicTest() {
        Journal().clear();
        // Registration order is game, system, account, which is not the order of the weights. The
        // tests can therefore tell which of the two a step follows.
        logic.RegisterProxy(&GameProxy::Instance(), LogicWeight::GAME);
        logic.RegisterProxy(&SystemProxy::Instance(), LogicWeight::SYSTEM);
        logic.RegisterProxy(&AccountProxy::Instance(), LogicWeight::ACCOUNT);
    }
    // Hands the steps over and leaves the journal empty, so the next check sees only what happened
    // in between.
    Steps Take() { return std::exchange(Journal(), {}); }

    testing::CapturedLog log;
    ProxyLogic logic;
};

TEST_F(ProxyLogicTest, RegisteringStartsTheProxyUpWithItsWeight) {
    EXPECT_EQ(Take(), (Steps{"GameProxy startup", "SystemProxy startup", "AccountProxy startup"}));
    EXPECT_EQ(AccountProxy::Instance().logicWeight(), LogicWeight::ACCOUNT);
    // A null proxy is ignored and the list stays at three. The type is spelled out because it
    // cannot be deduced from `nullptr`.
    logic.RegisterProxy<GameProxy>(nullptr, LogicWeight::GAME);
    EXPECT_EQ(logic.ProxyList.size(), 3u);
}

TEST_F(ProxyLogicTest, InitialisationByWeightReachesEachProxyOnce) {
    Take();
    logic.OnInit(LogicWeight::SYSTEM);
    EXPECT_EQ(Take(), Steps{"SystemProxy init"});
    // GAME also covers the heavier weights, but the system proxy is already initialised and is
    // passed over. The other two follow in the order of registration, not of weight.
    logic.OnInit(LogicWeight::GAME);
    EXPECT_EQ(Take(), (Steps{"GameProxy init", "AccountProxy init"}));
    logic.OnInit(LogicWeight::GAME);
    EXPECT_EQ(Take(), Steps{});
}

TEST_F(ProxyLogicTest, AResetReachesTheLighterProxiesNewestFirst) {
    logic.OnInit(LogicWeight::GAME);
    Take();
    // ACCOUNT takes the account proxy and the lighter game proxy and leaves the system proxy
    // alone. They go in reverse order, so a proxy is reset before the ones initialised ahead of
    // it.
    logic.OnReset(LogicWeight::ACCOUNT);
    EXPECT_EQ(Take(), (Steps{"AccountProxy reset", "GameProxy reset"}));
    EXPECT_EQ(log.Count("OnReset:AccountProxy"), 1);
    EXPECT_EQ(logic.ProxyInitedList, std::vector<IProxy*>{&SystemProxy::Instance()});

    logic.OnInit(LogicWeight::GAME);
    EXPECT_EQ(Take(), (Steps{"GameProxy init", "AccountProxy init"}));
}

TEST_F(ProxyLogicTest, PauseAndFocusReachOnlyInitialisedProxies) {
    // Reaches system and account but not game, which is why no game step may appear below.
    logic.OnInit(LogicWeight::ACCOUNT);
    Take();
    logic.OnPause(true);
    logic.OnFocus(false);
    EXPECT_EQ(Take(), (Steps{"SystemProxy paused", "AccountProxy paused", "SystemProxy unfocused",
                             "AccountProxy unfocused"}));
}

TEST_F(ProxyLogicTest, ShutdownReachesEveryRegisteredProxyAndEmptiesTheRegistry) {
    logic.OnInit(LogicWeight::SYSTEM);
    Take();
    logic.OnShutdown();
    // Only the system proxy was initialised, yet all three are shut down: shutdown goes by the
    // registry, not by the list of initialised proxies.
    EXPECT_EQ(Take(), (Steps{"GameProxy shutdown", "SystemProxy shutdown", "AccountProxy shutdown"}));
    EXPECT_TRUE(logic.ProxyList.empty());
    EXPECT_TRUE(logic.ProxyInitedList.empty());
}

// A proxy whose every step fails, as one would whose server side is broken.
class BrokenProxy : public Proxy<BrokenProxy> {
public:
    void OnStartup() override { throw std::runtime_error("no server"); }
    void OnInit() override { throw std::runtime_error("no server"); }
    void OnReset() override { throw std::runtime_error("no server"); }
    void OnPause(bool) override { throw std::runtime_error("no server"); }
};

TEST_F(ProxyLogicTest, AThrowingProxyIsLoggedAndTheNextOneStillRuns) {
    ProxyLogic broken;
    // The failing proxy is registered first, so an exception that escaped start-up, initialisation
    // or pause would keep the game proxy from getting its turn.
    broken.RegisterProxy(&BrokenProxy::Instance(), LogicWeight::SYSTEM);
    broken.RegisterProxy(&GameProxy::Instance(), LogicWeight::GAME);
    // Drops the start-up steps, which come from the fixture's own registry as well as from
    // `broken`.
    Take();
    broken.OnInit(LogicWeight::GAME);
    broken.OnPause(true);
    broken.OnReset(LogicWeight::SYSTEM);
    EXPECT_EQ(Take(), (Steps{"GameProxy init", "GameProxy paused", "GameProxy reset"}));
    EXPECT_EQ(broken.ProxyList.size(), 2u) << "a failed start-up still registers";
    EXPECT_TRUE(broken.ProxyInitedList.empty()) << "a failed step still counts as done";
    // Each failing step leaves one exception line that holds the step's name and the exception's
    // text.
    for (const char* step : {"OnStartup", "OnInit", "OnPause", "OnReset"})
        EXPECT_EQ(log.Count(engine::LogLevel::Exception, std::string("ProxyLogic ") + step + ": no server"),
                  1)
            << step;
}

TEST(ProxyLogic, WithoutProxiesEveryStepDoesNothing) {
    ProxyLogic logic;
    logic.OnStartup();
    logic.OnInit(LogicWeight::GAME);
    logic.OnPause(true);
    logic.OnFocus(true);
    logic.OnReset(LogicWeight::SYSTEM);
    logic.OnShutdown();
    EXPECT_TRUE(logic.ProxyList.empty());
}

TEST(Proxy, AMessageSentOverHttpReachesTheRegisteredHandlerOnceUntilShutdown) {
    PingProxy& proxy = PingProxy::Instance();
    proxy.OnInit();
    proxy.SendHttp(Ping{7});
    // Read straight after sending, with no frame in between, so the handler has run by the time
    // SendHttp returns.
    EXPECT_EQ(proxy.received, std::vector<int>{7});
    proxy.OnShutdown();
    proxy.SendHttp(Ping{8});
    EXPECT_EQ(proxy.received, std::vector<int>{7});
}

TEST(ChallengeProxy, ListensUnderSCAndTheMessageNameWhileInitialised) {
    EXPECT_EQ(ChallengeProxy::HttpEventName<ChallengeMessage>(), "SCChallengeMessage");
    ChallengeProxy& proxy = ChallengeProxy::Instance();
    proxy.OnInit();
    EXPECT_TRUE(EventManager::HasEventListener("SCChallengeMessage"));
    proxy.OnSendChallenge(ChallengeMessage{3});
    // The listener sits in the process-wide event manager, so without the shutdown it would stay
    // there for the tests that follow.
    proxy.OnShutdown();
    EXPECT_FALSE(EventManager::HasEventListener("SCChallengeMessage"));
}

class ProxyExecutionJobTest : public testing::AppFixture {};

TEST_F(ProxyExecutionJobTest, TheHandlersAnswerEndsTheJob) {
    // Keeps the completion handler beyond the job's function, so the test itself chooses when the
    // job ends.
    ProxyCompletedHandler later;
    auto succeeding = std::make_shared<ProxyExecutionJob>(
        "Sync", [&](ProxyExecutionJob&, ProxyCompletedHandler done) { later = std::move(done); });
    // The dependency is converted to the base pointer so that the vector is deduced with that
    // element type. This job answers inside its own function, while the other one answers later.
    auto failing = std::make_shared<ProxyExecutionJob>(
        "Refused", [](ProxyExecutionJob&, ProxyCompletedHandler done) { done(false); },
        std::vector{DependentJob::Ptr(succeeding)});
    succeeding->Start();
    failing->Start();
    // One frame runs the first job's function, which stores the handler; until that is called the
    // job stays in Executing.
    Frames(1);
    EXPECT_EQ(succeeding->status(), JobStatus::Executing);
    // The status changes within this call, without another frame. The second job names this one as
    // its dependency and needs a further frame to reach its own result.
    later(true);
    EXPECT_EQ(succeeding->status(), JobStatus::Success);
    Frames(1);
    EXPECT_EQ(failing->status(), JobStatus::Failed);
    EXPECT_EQ(failing->errorMessage(), "Proxy execution function returned as a failure.");
}

}  // namespace quell::proxy_test
