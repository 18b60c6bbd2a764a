#pragma once

#include <exception>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <thread>

#include "core/events/Subject.h"
#include "core/log/LogManager.h"
#include "engine/sdk/AnalyticsSdk.h"
#include "services/analytics/AnalyticsSdks.h"
#include "services/analytics/DotParam.h"
#include "services/analytics/DotParamGroup.h"
#include "services/analytics/HeldBackMetrics.h"
#include "services/analytics/IAnalyticsAccount.h"

namespace quell {

// The analytics half of the log manager: the one place that talks to the analytics,
// crash-report and attribution SDKs. It starts them, converts the dispatcher's parameters into
// each SDK's form, holds metrics events and exceptions back until the metrics SDK is ready, and
// keeps the tracking service's user properties. (The plain log lines stay with
// LoomFramework::LogManager, which hands exceptions and breadcrumbs on to the installed one.)
//
// The metrics SDK reports readiness on a worker thread; the report is handed to the main thread
// before anything is touched. Everything else runs on the main thread.
class AnalyticsLogManager final : public LoomFramework::LogManager::ICrashReporter {
public:
    static constexpr std::string_view kApplicationVersion = "1.0.0";

    explicit AnalyticsLogManager(
        AnalyticsSdks sdks = {},
        std::unique_ptr<IAnalyticsAccount> account = std::make_unique<StoredAnalyticsAccount>(),
        std::string applicationVersion = std::string(kApplicationVersion));
    ~AnalyticsLogManager() override;
    AnalyticsLogManager(const AnalyticsLogManager&) = delete;
    AnalyticsLogManager& operator=(const AnalyticsLogManager&) = delete;

    // The installed manager; until one is installed, one without SDKs (every service silent).
    static AnalyticsLogManager& Current();
    // Makes `manager` current and the framework log's crash reporter; null puts the silent one
    // back. Returns the previous one installed.
    static std::unique_ptr<AnalyticsLogManager> Install(std::unique_ptr<AnalyticsLogManager> manager);

    // Raised once when the metrics readiness check ends, with its result.
    Subject<bool> OnMetricsLauncher;
    bool isMetricsInitSucceed = false;
    // The account id last given to the tracking service.
    std::string userId;
    HeldBackMetrics heldBack;

    // Called by the metrics readiness check to start the remote configuration.
    void SetRemoteConfigStarter(std::function<void()> start) { remoteConfigStarter_ = std::move(start); }
    // The social-login manager's event call, which holds events back until its SDK runs; until it is
    // set, events go straight to the social SDK.
    using SocialEventCall = std::function<void(std::string_view name, const engine::AnalyticsParams&)>;
    void SetSocialEventCall(SocialEventCall call) { socialEventCall_ = std::move(call); }

    void Init3rdLogSDK();
    void InitAttributionSDK();
    void InitTrackingSDK();
    void InitMetricsSDK();

    // Metrics: ints go as numbers, but in a group both ints and texts go as texts. Held back
    // while the SDK is not ready; the last form (the flush's) is dropped then.
    void LogMetricsEvent(std::string_view name);
    void LogMetricsEvent(std::string_view name, const DotParam& param);
    void LogMetricsEvent(std::string_view name, const DotParamGroup& group);
    void LogMetricsEvent(std::string_view name, std::string_view key, int value);
    void LogMetricsEvent(std::string_view name, std::string_view key, std::string_view value);
    void LogMetricsEvent(std::string_view name, const engine::AnalyticsParams& params);

    // Tracking: a single parameter's int goes as text, a group's as a number.
    void LogTrackingEvent(std::string_view name);
    void LogTrackingEvent(std::string_view name, const DotParam& param);
    void LogTrackingEvent(std::string_view name, const DotParamGroup& group);
    void LogTrackingEvent(std::string_view name, std::string_view key, int value);
    void LogTrackingEvent(std::string_view name, std::string_view key, std::string_view value);

    // Attribution: text values only.
    void LogAttributionEvent(std::string_view name);
    void LogAttributionEvent(std::string_view name, const DotParam& param);
    void LogAttributionEvent(std::string_view name, const DotParamGroup& group);
    void LogAttributionEvent(std::string_view name, std::string_view key, int value);
    void LogAttributionEvent(std::string_view name, std::string_view key, std::string_view value);

    // Social: as the tracking service.
    void LogFacebookEvent(std::string_view name);
    void LogFacebookEvent(std::string_view name, const DotParam& param);
    void LogFacebookEvent(std::string_view name, const DotParamGroup& group);
    void LogFacebookEvent(std::string_view name, std::string_view key, int value);
    void LogFacebookEvent(std::string_view name, std::string_view key, std::string_view value);

    // Crash reports; never throw.
    void LogException(const std::exception& exception) override;
    void LogInfo(std::string_view line) override;

    // The player's account id is known: tell every service. A failing step is logged and thrown on.
    void Login(std::string_view account);

    // The tracking service's standing user properties: registration once, the version after an
    // update, and group, type and days played every time.
    void SetTrackingUserData();
    // One user property; failures are swallowed.
    void SetTrackingUserData(std::string_view key, const engine::AnalyticsValue& value);

    // Sends what was held back, once the metrics SDK is ready.
    void SendSavedMetricsLog();

    AnalyticsSdks& sdks() { return sdks_; }
    const std::string& applicationVersion() const { return applicationVersion_; }

private:
    void OnDependencyCheckEnded(engine::AnalyticsDependencyStatus status);
    void SendSocial(std::string_view name, const engine::AnalyticsParams& params);

    AnalyticsSdks sdks_;
    std::unique_ptr<IAnalyticsAccount> account_;
    std::string applicationVersion_;
    std::function<void()> remoteConfigStarter_;
    SocialEventCall socialEventCall_;
    std::thread::id mainThread_;
    bool checkPending_ = false;
    // Lets a readiness report that arrives after this manager is gone be dropped.
    std::shared_ptr<int> alive_ = std::make_shared<int>(0);
};

}  // namespace quell
