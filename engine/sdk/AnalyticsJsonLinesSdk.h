#pragma once

#include <filesystem>
#include <functional>
#include <string>
#include <string_view>

#include <nlohmann/json.hpp>

#include "engine/sdk/AnalyticsCrashReports.h"
#include "engine/sdk/AnalyticsSdk.h"

namespace engine {

// The desktop stand-in of an analytics or crash-report SDK: every call becomes one JSON line
// appended to a file (several stand-ins may share one file; the "service" member tells them
// apart), e.g.
//   {"service":"metrics","call":"event","name":"spinwheel","params":{"GroupId":"2"}}
// Its dependency check answers Available at once. The distinct id is made once and kept in a file
// beside the log, so it stays the same across runs. A write that fails is logged and dropped.
class AnalyticsJsonLinesSdk final : public IAnalyticsSdk, public ICrashReportSdk {
public:
    static constexpr std::string_view kFileName = "analytics.jsonl";
    static constexpr std::string_view kDistinctIdFileName = "analytics_distinct_id";

    // Appends to "<folder>/analytics.jsonl".
    AnalyticsJsonLinesSdk(const std::filesystem::path& folder, std::string service);

    const std::filesystem::path& file() const { return file_; }

    void Start() override;
    void CheckDependencies(std::function<void(AnalyticsDependencyStatus)> done) override;
    void LogEvent(std::string_view name, const AnalyticsParams& params) override;
    void SetUserId(std::string_view userId) override;
    void Login(std::string_view accountId) override;
    std::string DistinctId() override;
    void EnableAutoTrack(unsigned kinds) override;
    void SetUserProperty(std::string_view key, const AnalyticsValue& value) override;
    void SetUserPropertyOnce(std::string_view key, const AnalyticsValue& value) override;

    void RecordException(std::string_view description) override;
    void Log(std::string_view line) override;
    void SetCustomKey(std::string_view key, std::string_view value) override;

private:
    nlohmann::ordered_json Line(std::string_view call) const;
    void Append(const nlohmann::ordered_json& line);

    std::filesystem::path folder_;
    std::filesystem::path file_;
    std::string service_;
    std::string distinctId_;
    bool reportedFailure_ = false;
};

}  // namespace engine
