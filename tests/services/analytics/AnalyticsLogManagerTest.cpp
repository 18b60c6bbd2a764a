/*
 * Checks how analytics calls travel from the manager to the services: what is held back until the
 * metrics SDK is ready, what is sent then, and what each service is told at start-up and login.
 * The fixture installs fakes whose metrics service is ready at once; tests of late or failed
 * readiness install a new set and answer the dependency check themselves. An Available answer
 * releases the held-back events, and another status leaves them waiting. Tests that involve a
 * worker thread or the start-up job first create an application, because those go on only as
 * frames are stepped.
 */
#include <gtest/gtest.h>

#include <fstream>
#include <memory>
#include <stdexcept>
#include <string>
#include <thread>
#include <vector>

#include <nlohmann/json.hpp>

#include "core/async/AsyncProcessorManager.h"
#include "core/log/LogManager.h"
#include "engine/app/Application.h"
#include "engine/sdk/AnalyticsJsonLinesSdk.h"
#include "services/analytics/DotFactory.h"
#include "services/analytics/LogInitJob.h"
#include "tests/services/analytics/AnalyticsFixture.h"

namespace quell {
namespace {

using engine::AnalyticsDependencyStatus;
using Names = std::vector<std::string>;

// Metrics and crash reports writing into one journal, to see what reaches them in which order.
class JournalSdk final : public engine::IAnalyticsSdk, public engine::ICrashReportSdk {
public:
    // Holds a reference, so the metrics and crash instances of a test write into the same vector
    // and their lines show the order across both services.
    explicit JournalSdk(std::vector<std::string>& journal) : journal_(journal) {}
    std::function<void(std::string_view)> onEvent;

    void Start() override {}
    void CheckDependencies(std::function<void(AnalyticsDependencyStatus)> done) override {
        // Keeps the answer back: the SDK counts as ready only when the test calls this function.
        pending = std::move(done);
    }
    void LogEvent(std::string_view name, const engine::AnalyticsParams& params) override {
        std::string line = "event " + std::string(name);
        for (const auto& param : params) {
            const auto* text = std::get_if<std::string>(&param.value);
            // A value that isn't a text is read as a 64-bit integer, and std::get throws for any
            // other kind. Parameters keep their order, so "n" with 4 gives "event counted n=4".
            line +=
                " " + param.key + "=" + (text ? *text : std::to_string(std::get<std::int64_t>(param.value)));
        }
        journal_.push_back(line);
        // Runs after the line is stored, so an event raised from inside the hook is listed behind
        // the one that caused it.
        if (onEvent) onEvent(name);
    }
    void SetUserId(std::string_view) override {}
    void Login(std::string_view) override {}
    std::string DistinctId() override { return "journal"; }
    void EnableAutoTrack(unsigned) override {}
    void SetUserProperty(std::string_view, const engine::AnalyticsValue&) override {}
    void SetUserPropertyOnce(std::string_view, const engine::AnalyticsValue&) override {}
    void RecordException(std::string_view description) override {
        journal_.push_back("exception " + std::string(description));
    }
    void Log(std::string_view) override {}
    void SetCustomKey(std::string_view, std::string_view) override {}

    std::function<void(AnalyticsDependencyStatus)> pending;

private:
    std::vector<std::string>& journal_;
};

class AnalyticsLogManagerTest : public testing::AnalyticsFixture {
protected:
    // An application for the tests that need the main-thread queue or timers.
    void StartApplication() {
        engine::ApplicationConfig config;
        config.dataDir = folder;
        config.fixedDeltaTime = 0.1;
        auto frames = std::make_unique<engine::ManualFrameClock>();
        // Taken before the clock is moved into the application, which owns it from then on; Frames
        // needs it to advance the time.
        frameClock = frames.get();
        app = std::make_unique<engine::Application>(config, std::move(frames));
        AsyncProcessorManager::Install(*app);
    }
    void Frames(int n) {
        for (int i = 0; i < n; ++i) {
            // The clock moves before the step and by the same 0.1 s as the fixed frame time, so n
            // frames are n tenths of a second.
            frameClock->Advance(0.1);
            app->Step();
        }
    }

    DotParamGroupPtr Group(int score) {
        auto group = DotFactory::GetParamGroup();
        group->SetInt("score", score).SetString("mode", "main");
        return group;
    }

    engine::ManualFrameClock* frameClock = nullptr;
    std::unique_ptr<engine::Application> app;
};

TEST_F(AnalyticsLogManagerTest, WhatIsSentBeforeReadinessArrivesAtReadinessExceptionsLast) {
    std::vector<std::string> journal;
    AnalyticsSdks sdks;
    auto metricsSdk = std::make_unique<JournalSdk>(journal);
    JournalSdk* journalMetrics = metricsSdk.get();
    sdks.metrics = std::move(metricsSdk);
    sdks.crashReports = std::make_unique<JournalSdk>(journal);
    AnalyticsLogManager::Install(std::make_unique<AnalyticsLogManager>(std::move(sdks)));
    AnalyticsLogManager& manager = AnalyticsLogManager::Current();
    manager.InitMetricsSDK();

    // Three events with parameter groups under one name: just the last, with score 3, comes out at
    // readiness. The plain event sent twice below is kept twice.
    for (int score = 1; score <= 3; ++score) manager.LogMetricsEvent("grouped", *Group(score));
    manager.LogMetricsEvent("plain");
    manager.LogMetricsEvent("plain");
    manager.LogMetricsEvent("counted", "n", 4);
    manager.LogMetricsEvent("named", "who", "me");
    // Goes through the general log rather than the analytics manager, which has to pick it up from
    // there and hold it back too.
    LoomFramework::LogManager::LogException(std::runtime_error("disk full"));
    manager.LogInfo("not kept before readiness");
    EXPECT_TRUE(journal.empty());

    // An event raised while the held-back ones go out is sent too.
    journalMetrics->onEvent = [&](std::string_view name) {
        if (name == "plain") {
            journalMetrics->onEvent = nullptr;
            manager.LogMetricsEvent("during_flush");
        }
    };
    journalMetrics->pending(AnalyticsDependencyStatus::Available);
    // Held-back events go out by kind, not in the order they were sent: plain names first, then
    // single parameters, then groups, though the groups were sent first here. The event raised
    // during the first plain one lands directly behind it, ahead of the second, because readiness
    // already holds while the rest is going out. Exceptions follow after all events.
    EXPECT_EQ(journal, (Names{"event plain", "event during_flush", "event plain", "event counted n=4",
                              "event named who=me", "event grouped score=3 mode=main",
                              "exception std::runtime_error: disk full"}));
    EXPECT_TRUE(manager.heldBack.empty());

    manager.LogMetricsEvent("grouped", *Group(9));
    EXPECT_EQ(journal.back(), "event grouped score=9 mode=main");
}

TEST_F(AnalyticsLogManagerTest, AReadinessReportFromAWorkerThreadIsTakenUpOnTheMainThread) {
    StartApplication();
    InstallSdks(/*metricsReadyAtOnce=*/false);
    std::vector<bool> launches;
    Subscription watching =
        analytics->OnMetricsLauncher.Subscribe([&](const bool& ok) { launches.push_back(ok); });
    analytics->LogMetricsEvent("early");

    std::thread worker([&] { metrics->AnswerDependencyCheck(AnalyticsDependencyStatus::Available); });
    // Once the worker is joined its report has surely been made, so the two checks below show that
    // it is waiting for the main thread and has not merely yet to arrive.
    worker.join();
    EXPECT_FALSE(analytics->isMetricsInitSucceed);
    EXPECT_TRUE(metrics->events.empty());

    Frames(1);
    EXPECT_TRUE(analytics->isMetricsInitSucceed);
    EXPECT_EQ(metrics->EventNames(), Names{"early"});
    EXPECT_EQ(launches, std::vector<bool>{true});
}

TEST_F(AnalyticsLogManagerTest, AFailedCheckIsLoggedAndKeepsHoldingBack) {
    InstallSdks(/*metricsReadyAtOnce=*/false);
    std::vector<bool> launches;
    Subscription watching =
        analytics->OnMetricsLauncher.Subscribe([&](const bool& ok) { launches.push_back(ok); });
    analytics->LogMetricsEvent("early");
    // The answer is passed on as false, which tells listeners that the check is over, while the
    // event stays in the held-back list instead of being dropped.
    metrics->AnswerDependencyCheck(AnalyticsDependencyStatus::Missing);
    EXPECT_EQ(launches, std::vector<bool>{false});
    EXPECT_EQ(
        log.Count(engine::LogLevel::Error, "Could not resolve all metrics dependencies: UnavailableMissing"),
        1);
    EXPECT_TRUE(metrics->events.empty());
    EXPECT_EQ(analytics->heldBack.saveLogName.size(), 1u);
}

TEST_F(AnalyticsLogManagerTest, TheStartUpJobSucceedsWithReadinessAndGivesUpAfterASecond) {
    StartApplication();
    // The fixture's metrics service is ready already, so one frame is enough for this job.
    auto ready = std::make_shared<LogInitJob>();
    ready->Start();
    Frames(1);
    EXPECT_EQ(ready->status(), JobStatus::Success);

    InstallSdks(/*metricsReadyAtOnce=*/false);
    auto waiting = std::make_shared<LogInitJob>();
    waiting->Start();
    // 0.5 s in, the job is still waiting; the seven frames that follow bring it to 1.2 s, past its
    // limit of a second.
    Frames(5);
    EXPECT_EQ(waiting->status(), JobStatus::Executing);
    Frames(7);
    EXPECT_EQ(waiting->status(), JobStatus::Failed);
    EXPECT_EQ(waiting->errorMessage(), "LogInitJob timeout");

    // The SDK may still become ready later: what was held back goes out then.
    analytics->LogMetricsEvent("late");
    // Answered on the main thread, so the event goes out without another frame, unlike a report
    // from a worker. The job has already ended and keeps its failed status.
    metrics->AnswerDependencyCheck(AnalyticsDependencyStatus::Available);
    EXPECT_EQ(metrics->EventNames(), Names{"late"});
    EXPECT_EQ(waiting->status(), JobStatus::Failed);
}

TEST_F(AnalyticsLogManagerTest, TheStartUpJobFailsAtOnceOnAFailedCheck) {
    StartApplication();
    InstallSdks(/*metricsReadyAtOnce=*/false);
    // The check begun by InstallSdks stays unanswered. From here on a check is answered at once,
    // with Disabled, so the job meets a definite failure and not silence.
    metrics->holdDependencyCheck = false;
    metrics->dependencyStatus = AnalyticsDependencyStatus::Disabled;
    auto job = std::make_shared<LogInitJob>();
    job->Start();
    Frames(1);
    EXPECT_EQ(job->status(), JobStatus::Failed);
    // The text is the same as for a real time-out, although just 0.1 s has passed; the message
    // alone doesn't tell the two apart.
    EXPECT_EQ(job->errorMessage(), "LogInitJob timeout");
}

TEST_F(AnalyticsLogManagerTest, LoginTellsEveryServiceAndTheTrackingServiceOnlyOfANewAccount) {
    account->deviceId = "device-42";
    // The start-up already logged the tracking service in once, so the test counts from there. Two
    // logins with the same account add one entry here but two for metrics.
    const std::size_t loginsAtStart = tracking->logins.size();
    analytics->Login("acct-1");
    analytics->Login("acct-1");
    EXPECT_EQ(metrics->userIds, (Names{"acct-1", "acct-1"}));
    EXPECT_EQ(tracking->logins.size(), loginsAtStart + 1);
    EXPECT_EQ(tracking->logins.back(), "acct-1");
    EXPECT_EQ(crash->userIds.back(), "acct-1");
    EXPECT_EQ(crash->customKeys.at("DeviceId"), "device-42");
    EXPECT_EQ(analytics->userId, "acct-1");
}

TEST_F(AnalyticsLogManagerTest, TheTrackingServiceStartsWithTheAccountOrItsOwnId) {
    EXPECT_EQ(tracking->starts, 1);
    EXPECT_EQ(tracking->autoTrackKinds, engine::AutoTrackAll);
    // The fake account has no user id yet, so the tracking service is logged in under its own
    // distinct id.
    EXPECT_EQ(tracking->logins, Names{"fake-distinct-id"});

    account->userId = "server-7";
    // Starting the service again with an account present uses the account's id instead.
    analytics->InitTrackingSDK();
    EXPECT_EQ(tracking->logins.back(), "server-7");
}

TEST_F(AnalyticsLogManagerTest, TheUpdatePropertiesAreSetOnlyWhenTheVersionChanged) {
    // Compares the property names and their order, leaving the values out.
    auto keys = [](const auto& properties) {
        Names names;
        for (const auto& [key, value] : properties) names.push_back(key);
        return names;
    };
    EXPECT_EQ(keys(tracking->onceProperties), (Names{"register_time", "register_version"}));
    EXPECT_EQ(keys(tracking->userProperties),
              (Names{"update_version", "update_time", "group_id", "type_id", "play_day"}));
    // The stored version is what a later call is compared with. As it equals the running one, the
    // second call below leaves out update_version and update_time and repeats the other three.
    EXPECT_EQ(PlayerPrefs::GetString("system_version"), "2.0.1");

    // Forgets what the start-up recorded, so that the list shows the second call alone.
    tracking->userProperties.clear();
    analytics->SetTrackingUserData();
    EXPECT_EQ(keys(tracking->userProperties), (Names{"group_id", "type_id", "play_day"}));
}

TEST_F(AnalyticsLogManagerTest, MissingSdksAreLoggedAndStaySilent) {
    // Every SDK pointer is null in this manager. Each of the three services checked below logs its
    // own error once, and listeners for metrics readiness hear false.
    AnalyticsLogManager::Install(std::make_unique<AnalyticsLogManager>());
    AnalyticsLogManager& manager = AnalyticsLogManager::Current();
    std::vector<bool> launches;
    Subscription watching =
        manager.OnMetricsLauncher.Subscribe([&](const bool& ok) { launches.push_back(ok); });
    manager.Init3rdLogSDK();
    EXPECT_EQ(log.Count(engine::LogLevel::Error, "No attribution SDK: its events are not sent"), 1);
    EXPECT_EQ(log.Count(engine::LogLevel::Error, "No tracking SDK: its events are not sent"), 1);
    EXPECT_EQ(log.Count(engine::LogLevel::Error, "No metrics SDK: its events stay held back"), 1);
    EXPECT_EQ(launches, std::vector<bool>{false});
    // Nothing is expected of these calls except that they return: an event routed to all four
    // services and a login must both cope with having no SDK behind them.
    StartDots();
    DotManager::Dot("route_all");
    manager.Login("acct");
}

TEST_F(AnalyticsLogManagerTest, TheDesktopStandInsWriteEveryRoutedEventAsAJsonLine) {
    AnalyticsLogManager::Install(std::make_unique<AnalyticsLogManager>(AnalyticsSdks::Desktop(folder)));
    AnalyticsLogManager::Current().Init3rdLogSDK();
    StartDots();
    UserDataManager::Instance().groupId = 2;
    auto group = DotFactory::GetParamGroup();
    group->SetInt("Position", 1);
    DotManager::Dot("route_all", std::move(group));

    std::vector<nlohmann::json> events;
    // Read while the manager is still installed, so the writer has to have its lines in the file
    // by now and can't leave them for its shutdown.
    std::ifstream in(folder / engine::AnalyticsJsonLinesSdk::kFileName);
    for (std::string line; std::getline(in, line);) {
        nlohmann::json parsed = nlohmann::json::parse(line);
        // Start-up writes lines of its own, so the routed event is picked out by name. Its row in
        // the Dot table switches on all four services, hence four lines.
        if (parsed["call"] == "event" && parsed["name"] == "route_all") events.push_back(parsed);
    }
    ASSERT_EQ(events.size(), 4u);
    EXPECT_EQ(events[0]["service"], "metrics");
    // The same value arrives as a text at the metrics service but as a number at the tracking
    // service, which also gets the player's group id added.
    EXPECT_EQ(events[0]["params"]["Position"], "1");
    EXPECT_EQ(events[1]["service"], "tracking");
    EXPECT_EQ(events[1]["params"]["Position"], 1);
    EXPECT_EQ(events[1]["params"]["GroupId"], 2);
    EXPECT_EQ(events[2]["service"], "attribution");
    EXPECT_EQ(events[3]["service"], "social");
}

}  // namespace
}  // namespace quell
