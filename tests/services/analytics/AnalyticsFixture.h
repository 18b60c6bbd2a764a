#pragma once

#include <gtest/gtest.h>

#include <fstream>
#include <iterator>
#include <memory>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "core/random/ScriptedRandom.h"
#include "core/random/SharedRandom.h"
#include "data/tables/TableDotDao.h"
#include "data/user/UserDataManager.h"
#include "engine/sdk/AnalyticsFakeSdk.h"
#include "services/analytics/AnalyticsLogManager.h"
#include "services/analytics/DotManager.h"
#include "tests/data/storage/StorageFixture.h"

namespace quell::testing {

class FakeAnalyticsAccount final : public IAnalyticsAccount {
public:
    std::string UserId() const override { return userId; }
    std::string DeviceId() const override { return deviceId; }
    std::string userId;
    std::string deviceId = "device-1";
};

// What the game reads for its own analytics events, set by each test.
class FakeDotGameView final : public IDotGameView {
public:
    GameType currentGameType() const override { return mode; }
    int reallyCurrentGameType() const override { return reallyGameType; }
    int shapeType() const override { return shape; }
    int easyLevel() const override { return easy; }
    int startShape() const override { return start; }
    int propCount(EPropType type) const override { return static_cast<int>(type) * 10; }
    int dailyChallengeStars() const override { return stars; }

    GameType mode = GameType::None;
    int reallyGameType = -1;
    int shape = 0;
    int easy = 0;
    int start = -1;
    int stars = 0;
};

// A fresh install on a temporary data folder, under a pinned clock: fake SDKs for every analytics
// service (the metrics one ready at once), the shipped Dot table with a few rows of routing
// under test, and the analytics manager not yet started (StartDots). RestartGame() stands for
// quitting and starting the game again on the same folder.
class AnalyticsFixture : public StorageFixture {
protected:
    AnalyticsFixture() {
        LoadDotTable();
        InstallSdks();
        DotManager::Instance().SetGameView(&game);
    }

    ~AnalyticsFixture() override {
        DotManager::Instance().OnDestroy();
        DotManager::Instance().SetGameView(nullptr);
        AnalyticsLogManager::Install(nullptr);
    }

    // Fresh fakes, started as at launch.
    void InstallSdks(bool metricsReadyAtOnce = true) {
        AnalyticsSdks sdks;
        sdks.metrics = Fake(metrics);
        metrics->holdDependencyCheck = !metricsReadyAtOnce;
        sdks.crashReports = Fake(crash);
        sdks.tracking = Fake(tracking);
        sdks.attribution = Fake(attribution);
        sdks.social = Fake(social);
        auto accountOwned = std::make_unique<FakeAnalyticsAccount>();
        account = accountOwned.get();
        auto manager =
            std::make_unique<AnalyticsLogManager>(std::move(sdks), std::move(accountOwned), "2.0.1");
        analytics = manager.get();
        AnalyticsLogManager::Install(std::move(manager));
        analytics->Init3rdLogSDK();
    }

    void StartDots() { DotManager::Instance().OnInit(); }

    void RestartGame() {
        DotManager::Instance().OnDestroy();
        Restart();
        InstallSdks();
        StartDots();
    }

    DotManager& dots() { return DotManager::Instance(); }

    // Moves the pinned clock by whole days.
    void AdvanceDays(double days) { clock->Advance(static_cast<std::int64_t>(days * 86'400'000)); }

    // The events the service received since the last call.
    std::vector<std::string> Take(engine::FakeAnalyticsSdk& sdk) {
        std::vector<std::string> names = sdk.EventNames();
        sdk.events.clear();
        return names;
    }
    void ForgetEvents() {
        for (engine::FakeAnalyticsSdk* sdk : {metrics, tracking, attribution, social}) sdk->events.clear();
    }

    // Extra rows: name, metrics, tracking, attribution, social.
    static std::string ExtraDotRows() {
        return R"([
            {"name": "route_metrics", "firebase": 1, "thinkingdata": 0, "flyer": 0, "facebook": 0},
            {"name": "route_tracking", "firebase": 0, "thinkingdata": 1, "flyer": 0, "facebook": 0},
            {"name": "route_attribution", "firebase": 0, "thinkingdata": 0, "flyer": 1, "facebook": 0},
            {"name": "route_social", "firebase": 0, "thinkingdata": 0, "flyer": 0, "facebook": 1},
            {"name": "route_all", "firebase": 1, "thinkingdata": 1, "flyer": 1, "facebook": 1},
            {"name": "route_two", "firebase": 2, "thinkingdata": 1, "flyer": 0, "facebook": 0}
        ])";
    }

    engine::FakeAnalyticsSdk* metrics = nullptr;
    engine::FakeAnalyticsSdk* crash = nullptr;
    engine::FakeAnalyticsSdk* tracking = nullptr;
    engine::FakeAnalyticsSdk* attribution = nullptr;
    engine::FakeAnalyticsSdk* social = nullptr;
    FakeAnalyticsAccount* account = nullptr;
    AnalyticsLogManager* analytics = nullptr;
    FakeDotGameView game;
    TableDotDao dotTable;

private:
    static std::unique_ptr<engine::FakeAnalyticsSdk> Fake(engine::FakeAnalyticsSdk*& observer) {
        auto fake = std::make_unique<engine::FakeAnalyticsSdk>();
        observer = fake.get();
        return fake;
    }

    void LoadDotTable() {
        std::ifstream in(std::string(QUELL_RESOURCE_DIR) + "/Tables/Dot.json");
        nlohmann::json rows = nlohmann::json::parse(std::string(std::istreambuf_iterator<char>(in), {}));
        for (auto& row : nlohmann::json::parse(ExtraDotRows())) rows.push_back(row);
        dotTable.LoadData(rows.dump());
        dotTable.Register();
    }
};

}  // namespace quell::testing
