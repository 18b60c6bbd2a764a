/*
 * Follows a remote configuration fetch from the metrics service's readiness to the start of the
 * registered handles. Readiness calls the starter, which asks the SDK to fetch; the end of the
 * fetch passes through the main thread's queue and sets `waitForInit`, and the manager's next
 * update activates the values and starts the handles. The tests answer each step by hand, some
 * from another thread, to pin down where and when the next one happens. The last test swaps the
 * fake for the SDK that reads a file. The manager is a singleton, so the fixture has to undo what
 * it put there.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <memory>
#include <string>
#include <thread>
#include <vector>

#include "engine/sdk/AnalyticsFakeSdk.h"
#include "engine/sdk/DesktopRemoteConfig.h"
#include "engine/sdk/FakeRemoteConfig.h"
#include "services/analytics/AnalyticsLogManager.h"
#include "services/remote/RemoteConfigHandleManager.h"
#include "tests/core/framework_support/AppFixture.h"

namespace quell {
namespace {

using LoomFramework::RemoteConfigHandleManager;
using LoomFramework::RemoteHandle;

// Notes the thread and the flag it saw when started.
class RecordingHandle final : public RemoteHandle {
public:
    explicit RecordingHandle(std::vector<std::string>& trace, std::string name)
        : trace_(trace), name_(std::move(name)) {}
    void Start() override {
        // The entry holds both the name and the thread, so one comparison of the trace checks the
        // order of the handles and where they ran.
        trace_.push_back(name_ + (std::this_thread::get_id() == mainThread ? " on main" : " elsewhere"));
    }
    void Cancel() override {}
    // Taken when the handle is built, so the thread that creates it counts as the main one.
    std::thread::id mainThread = std::this_thread::get_id();

private:
    std::vector<std::string>& trace_;
    std::string name_;
};

// The analytics manager with a metrics SDK whose readiness the test answers, and the remote
// configuration manager over a scripted service; frames of 0.1 s.
class RemoteConfigTest : public testing::AppFixture {
protected:
    RemoteConfigTest() {
        AnalyticsSdks sdks;
        auto metricsOwned = std::make_unique<engine::FakeAnalyticsSdk>();
        metrics = metricsOwned.get();
        // Holds the readiness back until the test calls AnswerDependencyCheck.
        metrics->holdDependencyCheck = true;
        sdks.metrics = std::move(metricsOwned);
        analytics = std::make_unique<AnalyticsLogManager>(std::move(sdks));
        // Must be set before InitMetricsSDK is called, since readiness is what triggers the fetch.
        analytics->SetRemoteConfigStarter([] { RemoteConfigHandleManager::InitRemoteConfig(); });
        auto remoteOwned = std::make_unique<engine::FakeRemoteConfig>();
        remote = remoteOwned.get();
        manager.SetSdk(std::move(remoteOwned));
        manager.OnInit();
        manager.handles.push_back(std::make_unique<RecordingHandle>(trace, "a"));
        manager.handles.push_back(std::make_unique<RecordingHandle>(trace, "b"));
    }
    ~RemoteConfigTest() override {
        // The manager outlives the fixture, while the handles keep a reference to its `trace`.
        // They are removed here, before that member is destroyed. The static flag is reset so that
        // a pending start does not leak into the next test.
        manager.handles.clear();
        manager.SetSdk(nullptr);
        RemoteConfigHandleManager::waitForInit = false;
    }
    // A frame with the manager's tick, as the manager layer gives it.
    void Frame() {
        // The application's frame comes first because it empties the main thread's queue; the tick
        // after it can then act on a fetch that ended before this frame.
        Frames(1);
        manager.OnUpdate(0.1f);
    }

    RemoteConfigHandleManager& manager = RemoteConfigHandleManager::Instance();
    engine::FakeAnalyticsSdk* metrics = nullptr;
    engine::FakeRemoteConfig* remote = nullptr;
    std::unique_ptr<AnalyticsLogManager> analytics;
    std::vector<std::string> trace;
};

TEST_F(RemoteConfigTest, FetchesAfterTheMetricsAreReadyAndStartsTheHandlesOnTheMainThreadNextFrame) {
    analytics->InitMetricsSDK();
    Frame();
    EXPECT_TRUE(remote->fetches.empty()) << "nothing before the metrics service is ready";

    // Joining at once means the answer has been given before the next line reads, yet it came from
    // another thread, so the checks do not depend on timing.
    std::thread([this] {
        metrics->AnswerDependencyCheck(engine::AnalyticsDependencyStatus::Available);
    }).join();
    EXPECT_TRUE(remote->fetches.empty()) << "the readiness is handed to the main thread first";
    Frame();
    EXPECT_EQ(remote->fetches, std::vector<double>{0.0}) << "fetched afresh, no cache";
    EXPECT_EQ(log.Count("InitRemoteConfig"), 1);

    remote->values["tip_enabled"] = true;
    std::thread([this] { remote->AnswerFetch(true); }).join();
    EXPECT_FALSE(RemoteConfigHandleManager::waitForInit) << "not touched from the fetch's thread";
    EXPECT_EQ(remote->activations, 0);
    // Runs the queue without the manager's tick, unlike Frame(), so the flag can be seen set
    // before the update uses it.
    Frames(1);  // the queue hands the end over
    EXPECT_TRUE(RemoteConfigHandleManager::waitForInit);
    EXPECT_TRUE(trace.empty());
    manager.OnUpdate(0.1f);
    EXPECT_EQ(remote->activations, 1);
    EXPECT_EQ(trace, (std::vector<std::string>{"a on main", "b on main"}));
    EXPECT_TRUE(manager.GetBool("tip_enabled", false)) << "activated before the handles start";
    Frame();
    EXPECT_EQ(trace.size(), 2u) << "started once";
}

TEST_F(RemoteConfigTest, AFailedFetchStillStartsTheHandlesAndNoReadinessMeansNoFetch) {
    analytics->InitMetricsSDK();
    metrics->AnswerDependencyCheck(engine::AnalyticsDependencyStatus::Missing);
    for (int i = 0; i < 3; ++i) Frame();
    EXPECT_TRUE(remote->fetches.empty());
    EXPECT_TRUE(trace.empty());

    // Called directly, because the missing dependency keeps the starter from running.
    RemoteConfigHandleManager::InitRemoteConfig();
    remote->AnswerFetch(false);
    Frame();
    EXPECT_EQ(trace, (std::vector<std::string>{"a on main", "b on main"}));
}

TEST_F(RemoteConfigTest, TheDesktopFileIsReadDefensively) {
    const std::filesystem::path file = dataDir / "remote_config.json";
    // Opening an output stream does not create folders, so the folder must exist before the file
    // is written below.
    std::filesystem::create_directories(dataDir);
    manager.SetSdk(std::make_unique<engine::DesktopRemoteConfig>(file));
    // Each round starts both handles once, so the trace grows by two: 2, 4 and then 6 entries over
    // the three rounds.
    auto fetchAndStart = [this] {
        RemoteConfigHandleManager::InitRemoteConfig();
        Frame();
    };

    fetchAndStart();  // no file: every value its default
    EXPECT_EQ(manager.GetInt("daily_limit", 5), 5);
    EXPECT_EQ(trace.size(), 2u);

    // The temporary stream is closed at the end of this statement, so the whole text is in the
    // file before the fetch reads it.
    std::ofstream(file) << R"({"daily_limit": 9, "ratio": 0.5, "tip": "hi", "on": true,
                               "unknown_key": [1, 2], "limit_as_text": "12", "nested": {"a": 1}})";
    fetchAndStart();
    EXPECT_EQ(manager.GetInt("daily_limit", 5), 9);
    EXPECT_DOUBLE_EQ(manager.GetDouble("ratio", 1.0), 0.5);
    // A whole number may be read as a double, but a text holding digits is not converted to a
    // number.
    EXPECT_DOUBLE_EQ(manager.GetDouble("daily_limit", 1.0), 9.0);
    EXPECT_EQ(manager.GetString("tip", "-"), "hi");
    EXPECT_TRUE(manager.GetBool("on", false));
    EXPECT_EQ(manager.GetInt("limit_as_text", 5), 5) << "a text is no number";
    EXPECT_EQ(log.Count("Remote config: 'limit_as_text' is not a whole number; its default is used"), 1);
    EXPECT_EQ(manager.GetInt("nested", 5), 5);
    EXPECT_EQ(manager.GetString("absent", "-"), "-");

    std::ofstream(file) << "{ not json";
    fetchAndStart();
    EXPECT_EQ(trace.size(), 6u) << "a broken file still starts the handles";
    EXPECT_EQ(manager.GetInt("daily_limit", 5), 9) << "and keeps the values it had";
}

}  // namespace
}  // namespace quell
