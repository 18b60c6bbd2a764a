#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

namespace engine {

// A parameter or user-property value as the analytics SDKs take them: a whole number or a text.
using AnalyticsValue = std::variant<std::int64_t, std::string>;

struct AnalyticsParam {
    std::string key;
    AnalyticsValue value;
    bool operator==(const AnalyticsParam&) const = default;
};
using AnalyticsParams = std::vector<AnalyticsParam>;

// How an SDK's check of the services it relies on ended.
enum class AnalyticsDependencyStatus { Available, Missing, Disabled, UpdateRequired };
std::string_view ToString(AnalyticsDependencyStatus status);

// Kinds of events an SDK can record by itself, as bit flags.
enum AnalyticsAutoTrack : unsigned {
    AutoTrackAppStart = 1u << 0,
    AutoTrackAppEnd = 1u << 1,
    AutoTrackAppCrash = 1u << 2,
    AutoTrackAppInstall = 1u << 3,
    AutoTrackAll = AutoTrackAppStart | AutoTrackAppEnd | AutoTrackAppCrash | AutoTrackAppInstall,
};

// One phone analytics SDK (app analytics, user tracking, install attribution or the social
// network's events). Not every SDK offers every call; one that has no use for a call ignores it.
class IAnalyticsSdk {
public:
    virtual ~IAnalyticsSdk() = default;

    virtual void Start() = 0;
    // Checks the services the SDK relies on. `done` runs once, on any thread.
    virtual void CheckDependencies(std::function<void(AnalyticsDependencyStatus)> done) = 0;
    virtual void LogEvent(std::string_view name, const AnalyticsParams& params) = 0;
    virtual void SetUserId(std::string_view userId) = 0;
    // Logs the SDK in with an account of the game.
    virtual void Login(std::string_view accountId) = 0;
    // The SDK's own id of this installation.
    virtual std::string DistinctId() = 0;
    virtual void EnableAutoTrack(unsigned kinds) = 0;
    virtual void SetUserProperty(std::string_view key, const AnalyticsValue& value) = 0;
    // Sets the property only if it has never been set.
    virtual void SetUserPropertyOnce(std::string_view key, const AnalyticsValue& value) = 0;
};

}  // namespace engine
