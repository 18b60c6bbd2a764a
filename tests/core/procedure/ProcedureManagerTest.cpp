/*
 * Drives the start-up sequence and the Facebook binding flow of ProcedureManager against fakes
 * that write each call into one shared trace, so the order of the trace entries is what gets
 * asserted. A test sets failures or reachability on the fake services, calls an entry point,
 * advances frames to let jobs end, and compares the trace. Pages never run for real: a test takes
 * the callbacks from the argument recorded for a page and calls them as the player would. The
 * manager is one process-wide instance, so the fixture wires it before a test and must undo that
 * wiring afterwards.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/events/EventManager.h"
#include "core/procedure/FbConfirmPanelData.h"
#include "core/procedure/FbLoginPanelData.h"
#include "core/procedure/ProcedureManager.h"
#include "tests/core/framework_support/AppFixture.h"
#include "tests/core/procedure/ProcedureFakes.h"

namespace quell {
namespace {

using testing::Trace;

// A global because the listener is registered as a plain function, which has no fixture to store a
// count in. The fixture constructor sets it back to 0 for each test.
int g_bindingSuccesses = 0;
void CountBindingSuccess() {
    ++g_bindingSuccesses;
}

class ProcedureManagerTest : public testing::AppFixture {
protected:
    ProcedureManagerTest()
        : pages(trace), services(trace), game(trace), procedures(ProcedureManager::Instance()) {
        g_bindingSuccesses = 0;
        EventManager::AddEventListener("ON_FACEBOOK_BINDING_SUCCESS", &CountBindingSuccess);
        procedures.SetPageOpener(engine::Ref<IPageOpener>::FromInterface(&pages, &pages));
        procedures.SetStartupServices(engine::Ref<IStartupServices>::FromInterface(&services, &services));
        procedures.SetBindingServices(engine::Ref<IBindingServices>::FromInterface(&services, &services));
        procedures.SetGameEntry(engine::Ref<IGameEntry>::FromInterface(&game, &game));
    }
    // The manager outlives the fixture while holding references to its members. This body runs
    // before the members are destroyed, so OnDestroy can drop those references in time.
    // ignoreNetwork and the listener are undone separately, or the next test would start with
    // them.
    ~ProcedureManagerTest() override {
        procedures.OnDestroy();
        procedures.ignoreNetwork = false;
        EventManager::ClearListener();
    }

    // The trace from `from` on.
    Trace Since(std::size_t from) const {
        // Copies the tail, so a later entry does not change a result already taken. `from` must
        // not exceed the trace's size.
        return Trace(trace.begin() + static_cast<long>(from), trace.end());
    }

    // Runs the binding flow up to the confirmation page of a conflict.
    void BindIntoConflict() {
        // With firstBind false the bind job ends in a conflict instead of the reward. The failed
        // ASSERT below would only leave this helper, not the calling test.
        services.firstBind = false;
        procedures.Bind();
        Frames(2);
        ASSERT_EQ(trace.back(), "open FbConfirmPanel");
    }
    // Tests fetch the page data anew for each step, because cancelling opens the confirmation page
    // again with a new argument.
    FbConfirmPanelData Confirm() const { return pages.Argument<FbConfirmPanelData>("FbConfirmPanel"); }
    FbLoginPanelData LoginData() const { return pages.Argument<FbLoginPanelData>("FbLoginPanel"); }

    // Must stay declared before the fakes: members are initialised in declaration order, and each
    // fake receives the trace in its constructor.
    Trace trace;
    testing::FakePages pages;
    testing::FakeServices services;
    testing::FakeGame game;
    ProcedureManager& procedures;
};

// Failed or timed-out jobs leave the sequence unchanged. Only an unreachable network shortens it,
// by dropping the login job while still entering the game.
TEST_F(ProcedureManagerTest, StartUpEntersTheGameWhicheverStepsFail) {
    struct Case {
        const char* name;
        std::map<std::string, std::string> failures;
        bool reachable;
        Trace expected;
    } cases[] = {
        {"all succeed", {}, true, {"create SDKInitJob", "create LogInitJob", "create NetLoginJob", "enter"}},
        {"SDK fails, analytics times out",
         {{"SDKInitJob", "boom"}, {"LogInitJob", "LogInitJob timeout"}},
         true,
         {"create SDKInitJob", "create LogInitJob", "create NetLoginJob", "enter"}},
        {"login fails",
         {{"NetLoginJob", "OnLoginResult false"}},
         true,
         {"create SDKInitJob", "create LogInitJob", "create NetLoginJob", "enter"}},
        {"no network",
         {{"LogInitJob", "LogInitJob timeout"}},
         false,
         {"create SDKInitJob", "create LogInitJob", "enter"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        trace.clear();
        services.failures = c.failures;
        services.reachable = c.reachable;
        // The preceding case left the step at STEP_ENTERGAME, so without this the check for 0
        // right after Launcher would fail from the second case on.
        procedures.procedureStep = 0;
        procedures.Launcher();
        EXPECT_EQ(procedures.procedureStep, 0);
        // Three jobs need one frame each, so four frames cover the longest case with one to spare.
        Frames(4);
        EXPECT_EQ(trace, c.expected);
        EXPECT_EQ(procedures.procedureStep, ProcedureManager::STEP_ENTERGAME);
    }
    // loginWaits is not cleared between cases. Three of the four cases create a login job, which
    // gives three entries, and the case without network adds none.
    EXPECT_EQ(services.loginWaits, (std::vector<float>{0.0f, 0.0f, 0.0f}));  // the login job's own wait
}

// Launcher creates only the first job. Each following frame ends the running job and starts the
// next step within that same frame, so "enter" appears after the third.
TEST_F(ProcedureManagerTest, EachStepWaitsForThePreviousJobToEnd) {
    procedures.Launcher();
    EXPECT_EQ(trace, (Trace{"create SDKInitJob"}));
    Frames(1);
    EXPECT_EQ(trace, (Trace{"create SDKInitJob", "create LogInitJob"}));
    Frames(1);
    EXPECT_EQ(trace.back(), "create NetLoginJob");
    Frames(1);
    EXPECT_EQ(trace.back(), "enter");
    // Spare frames show that entering the game is not repeated: three creations and one "enter"
    // stay four entries.
    Frames(3);
    EXPECT_EQ(trace.size(), 4u);
}

// No frame is run here, so both SDK initialisations and the entry have to happen inside Launcher
// itself, without any job.
TEST_F(ProcedureManagerTest, IgnoringTheNetworkInitialisesTheSdksAndEntersAtOnce) {
    procedures.ignoreNetwork = true;
    procedures.Launcher();
    EXPECT_EQ(trace, (Trace{"init analytics", "init sdk", "enter"}));
    EXPECT_EQ(procedures.procedureStep, ProcedureManager::STEP_ENTERGAME);
}

TEST_F(ProcedureManagerTest, MissingServicesAreLoggedAndTheGameIsStillEntered) {
    // One empty reference takes away both the jobs and the reachability check, hence the two
    // separate error lines below. Each step is passed over at once, so no frame is needed.
    procedures.SetStartupServices({});
    procedures.Launcher();
    EXPECT_EQ(trace, (Trace{"enter"}));
    EXPECT_EQ(log.Count(engine::LogLevel::Error,
                        "ProcedureManager: no SDK initialisation job; going on without it"),
              1);
    EXPECT_EQ(
        log.Count(engine::LogLevel::Error, "ProcedureManager: no network reachability; going on without it"),
        1);
}

// A job that another owner already started would never report back here.
TEST_F(ProcedureManagerTest, AJobHandedOverAlreadyStartedIsSkipped) {
    // Shares the fixture's trace, so its creations appear in the same sequence as everything else.
    struct StartedServices : testing::FakeServices {
        using FakeServices::FakeServices;
        DependentJob::Ptr CreateSdkInitJob() override {
            auto job = FakeServices::CreateSdkInitJob();
            job->Start();
            return job;
        }
    } started(trace);
    procedures.SetStartupServices(engine::Ref<IStartupServices>::FromInterface(&started, &started));
    procedures.Launcher();
    // The second job is created without a frame in between: the manager does not wait for a job it
    // could not start itself.
    EXPECT_EQ(trace, (Trace{"create SDKInitJob", "create LogInitJob"}));
    Frames(3);
    EXPECT_EQ(trace.back(), "enter");
}

TEST_F(ProcedureManagerTest, EnterGameThatThrowsStillFinishesTheProcedure) {
    struct Throwing : engine::Object, IGameEntry {
        void EnterGame() override { throw std::runtime_error("lobby missing"); }
    } throwing;
    procedures.SetGameEntry(engine::Ref<IGameEntry>::FromInterface(&throwing, &throwing));
    procedures.ignoreNetwork = true;
    procedures.Launcher();
    // The exception is caught and logged inside the manager, and the step still reaches its final
    // value, so Launcher returns normally.
    EXPECT_EQ(procedures.procedureStep, ProcedureManager::STEP_ENTERGAME);
    EXPECT_EQ(log.Count(engine::LogLevel::Exception, "ProcedureManager EnterGame: lobby missing"), 1);
}

TEST_F(ProcedureManagerTest, BackgroundLoginNeedsTheNetworkAndNoBindingInProgress) {
    // The two obstacles are tried one at a time. The binding flag is lowered before the network is
    // taken away, so each call is stopped by exactly one of them.
    procedures.isFacebookBinding = true;
    procedures.LoginBackground();
    procedures.isFacebookBinding = false;
    services.reachable = false;
    procedures.LoginBackground();
    EXPECT_TRUE(trace.empty());

    services.reachable = true;
    procedures.LoginBackground();
    EXPECT_EQ(trace, (Trace{"create NetLoginJob"}));
    // A background login passes a wait of 30, while the login during start-up passes 0.
    EXPECT_EQ(services.loginWaits, (std::vector<float>{30.0f}));
    Frames(2);
    EXPECT_EQ(services.jobs.back()->status(), JobStatus::Success);
    EXPECT_EQ(trace.size(), 1u);  // nothing follows a background login
}

TEST_F(ProcedureManagerTest, BindingWithoutNetworkWarnsAndEnds) {
    services.reachable = false;
    procedures.Bind();
    EXPECT_EQ(trace, (Trace{"open RvWarnPanel"}));
    EXPECT_EQ(pages.Argument<std::string>("RvWarnPanel"),
              "Something wrong with your Internet, please try again later.");
    // The network is checked before any job is made, so the flow ends with the flag down and a new
    // attempt is possible.
    EXPECT_FALSE(procedures.isFacebookBinding);
}

TEST_F(ProcedureManagerTest, AFirstBindingOpensTheRewardAndAnnouncesItOnce) {
    services.firstBind = true;
    procedures.Bind();
    EXPECT_EQ(trace, (Trace{"create NetBindJob", "open UILoading"}));
    EXPECT_TRUE(procedures.isFacebookBinding);
    EXPECT_EQ(procedures.netBindJob, services.jobs.back());
    Frames(3);
    // The first two entries, the job and the loading page, were checked above. The extra frames
    // would expose a second reward page or a repeated event.
    EXPECT_EQ(Since(2), (Trace{"close UILoading", "open FacebookRewardPanel"}));
    EXPECT_EQ(g_bindingSuccesses, 1);
    EXPECT_FALSE(procedures.isFacebookBinding);
}

TEST_F(ProcedureManagerTest, AFailedBindingWarnsAndForgetsTheAccount) {
    services.failures["NetBindJob"] = "OnBindResult timeout";
    procedures.Bind();
    Frames(2);
    // The loading page closes before the warning opens, and the stored id is cleared last. No
    // success is announced.
    EXPECT_EQ(Since(2), (Trace{"close UILoading", "open RvWarnPanel", "clear facebook id"}));
    EXPECT_FALSE(procedures.isFacebookBinding);
    EXPECT_EQ(g_bindingSuccesses, 0);
}

TEST_F(ProcedureManagerTest, CancellingTheLoginPageReturnsToAWorkingChoice) {
    BindIntoConflict();
    EXPECT_TRUE(procedures.isFacebookBinding);
    std::size_t mark = trace.size();
    Confirm().onUseServer();
    EXPECT_EQ(Since(mark), (Trace{"close FbConfirmPanel", "open FbLoginPanel"}));
    EXPECT_TRUE(LoginData().useServer);
    EXPECT_TRUE(procedures.useServerCopy);

    mark = trace.size();
    // Cancelling goes back one page but does not end the binding, so the flag stays up and the
    // confirmation can be answered again, even differently.
    LoginData().onCancle();
    EXPECT_EQ(Since(mark), (Trace{"close FbLoginPanel", "open FbConfirmPanel"}));
    EXPECT_TRUE(procedures.isFacebookBinding);

    Confirm().onUseClient();
    EXPECT_FALSE(LoginData().useServer);
    EXPECT_FALSE(procedures.useServerCopy);
    LoginData().onCancle();
    mark = trace.size();
    Confirm().onUseServer();
    // The last choice counts: after server, client and server again, the server's data is resumed.
    // No frame is run, so this path completes inside the callback, unlike the upload path.
    LoginData().onComfirm();
    EXPECT_EQ(Since(mark), (Trace{"close FbConfirmPanel", "open FbLoginPanel", "resume server data",
                                  "close FbLoginPanel", "dot connectFB IsFirst=0"}));
    EXPECT_EQ(g_bindingSuccesses, 1);
    EXPECT_FALSE(procedures.isFacebookBinding);
}

TEST_F(ProcedureManagerTest, KeepingTheDevicesCopyUploadsIt) {
    BindIntoConflict();
    Confirm().onUseClient();
    std::size_t mark = trace.size();
    LoginData().onComfirm();
    EXPECT_EQ(Since(mark), (Trace{"open UILoading", "close FbConfirmPanel", "create NetUploadJob"}));
    EXPECT_FALSE(procedures.isFacebookBinding);  // cleared while the upload runs
    EXPECT_EQ(procedures.uploadJob, services.jobs.back());
    EXPECT_EQ(g_bindingSuccesses, 0);
    mark = trace.size();
    // Success is announced only once the upload job has ended. The login page stays open until
    // then, so that a failed upload can be repeated from it.
    Frames(2);
    EXPECT_EQ(Since(mark), (Trace{"close FbLoginPanel", "close UILoading", "dot connectFB IsFirst=0"}));
    EXPECT_EQ(g_bindingSuccesses, 1);
}

TEST_F(ProcedureManagerTest, AFailedUploadLeavesTheLoginPageToTryAgain) {
    BindIntoConflict();
    Confirm().onUseClient();
    services.failures["NetUploadJob"] = "OnUploadResult timeout";
    LoginData().onComfirm();
    std::size_t mark = trace.size();
    Frames(2);
    EXPECT_EQ(Since(mark), (Trace{"close UILoading", "open RvWarnPanel"}));
    EXPECT_EQ(g_bindingSuccesses, 0);

    // The failed attempt did not close the login page, so its confirm callback can be used again
    // and starts a second upload.
    services.failures.clear();
    LoginData().onComfirm();
    Frames(2);
    EXPECT_EQ(trace.back(), "dot connectFB IsFirst=0");
    EXPECT_EQ(g_bindingSuccesses, 1);
}

// The run can end while a start-up job is still on its way: it must neither call back into the
// finished run nor keep itself alive past it.
TEST_F(ProcedureManagerTest, AJobStillRunningAtTheEndOfTheRunIsLetGo) {
    procedures.Launcher();
    ASSERT_EQ(services.jobs.size(), 1u);
    std::weak_ptr<DependentJob> pending = services.jobs.front();
    // The fake keeps its own shared pointer to the job. It has to go first, or the weak pointer
    // could not expire whatever the manager releases.
    services.jobs.clear();
    procedures.OnDestroy();
    // Gives the job time to end. A callback into the finished run would show up as "create
    // LogInitJob".
    Frames(3);
    EXPECT_EQ(trace, (Trace{"create SDKInitJob"}));
    EXPECT_TRUE(pending.expired());
}

TEST_F(ProcedureManagerTest, TheEndOfARunForgetsItsState) {
    procedures.ignoreNetwork = true;
    procedures.Launcher();
    // The fixture destructor calls OnDestroy again after this test, so it has to tolerate a second
    // call.
    procedures.OnDestroy();
    EXPECT_EQ(procedures.procedureStep, 0);
    trace.clear();
    procedures.Launcher();  // nothing is wired any more
    EXPECT_TRUE(trace.empty());
    EXPECT_EQ(log.Count(engine::LogLevel::Error, "ProcedureManager: no game to enter; going on without it"),
              1);
}

}  // namespace
}  // namespace quell
