#pragma once

#include <functional>
#include <map>
#include <mutex>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/sdk/AnalyticsCrashReports.h"
#include "engine/sdk/AnalyticsSdk.h"

namespace engine {

// A scriptable analytics and crash-report SDK for tests: records every call, and answers the
// dependency check at once with `dependencyStatus`, or, with `holdDependencyCheck`, only when
// the test calls AnswerDependencyCheck (from any thread it likes).
class FakeAnalyticsSdk final : public IAnalyticsSdk, public ICrashReportSdk {
public:
    struct Event {
        std::string name;
        AnalyticsParams params;
        bool operator==(const Event&) const = default;
    };

    AnalyticsDependencyStatus dependencyStatus = AnalyticsDependencyStatus::Available;
    bool holdDependencyCheck = false;
    std::string distinctId = "fake-distinct-id";

    int starts = 0;
    int dependencyChecks = 0;
    unsigned autoTrackKinds = 0;
    std::vector<Event> events;
    std::vector<std::string> userIds;
    std::vector<std::string> logins;
    std::vector<std::pair<std::string, AnalyticsValue>> userProperties;
    std::vector<std::pair<std::string, AnalyticsValue>> onceProperties;
    std::vector<std::string> exceptions;
    std::vector<std::string> logLines;
    std::map<std::string, std::string> customKeys;

    // Answers a held dependency check; false when none is waiting.
    bool AnswerDependencyCheck(AnalyticsDependencyStatus status);
    std::vector<std::string> EventNames() const;
    // The last event of that name, or null.
    const Event* LastEvent(std::string_view name) const;

    void Start() override { ++starts; }
    void CheckDependencies(std::function<void(AnalyticsDependencyStatus)> done) override;
    void LogEvent(std::string_view name, const AnalyticsParams& params) override;
    void SetUserId(std::string_view userId) override { userIds.emplace_back(userId); }
    void Login(std::string_view accountId) override { logins.emplace_back(accountId); }
    std::string DistinctId() override { return distinctId; }
    void EnableAutoTrack(unsigned kinds) override { autoTrackKinds |= kinds; }
    void SetUserProperty(std::string_view key, const AnalyticsValue& value) override {
        userProperties.emplace_back(key, value);
    }
    void SetUserPropertyOnce(std::string_view key, const AnalyticsValue& value) override {
        onceProperties.emplace_back(key, value);
    }

    void RecordException(std::string_view description) override { exceptions.emplace_back(description); }
    void Log(std::string_view line) override { logLines.emplace_back(line); }
    void SetCustomKey(std::string_view key, std::string_view value) override {
        customKeys[std::string(key)] = std::string(value);
    }

private:
    std::mutex lock_;
    std::function<void(AnalyticsDependencyStatus)> pendingCheck_;
};

}  // namespace engine
