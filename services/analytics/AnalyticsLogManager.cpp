/*
 * Sends game events, user properties and crash texts to several analytics SDKs, each of which may
 * be absent. Metrics and exceptions have to wait for an asynchronous dependency check: until it
 * succeeds they collect in heldBack, and OnDependencyCheckEnded then replays them. Tracking,
 * attribution and social events have no such gate and go out at once or not at all. The Log
 * overloads differ mainly in the form in which integers are passed on. Code reaches the manager
 * through Current, which falls back to a default one until Install is called.
 */
#include "services/analytics/AnalyticsLogManager.h"

#include <utility>

#include "core/errors/ExceptionText.h"
#include "core/prefs/PlayerPrefs.h"
#include "core/time/DateTime.h"
#include "data/user/UserDataManager.h"
#include "engine/app/Application.h"
#include "services/analytics/AnalyticsParamConversion.h"

namespace quell {

using LoomFramework::LogManager;

namespace {

// Despite its text, the value stored under this key is the application version last reported, not
// that of the operating system.
constexpr std::string_view kSystemVersionKey = "system_version";

// The single slot shared by Current and Install; as a function-local static it is built at first
// use, whatever the order of static initialisation.
std::unique_ptr<AnalyticsLogManager>& Installed() {
    static std::unique_ptr<AnalyticsLogManager> installed;
    return installed;
}

engine::AnalyticsParams One(std::string_view key, engine::AnalyticsValue value) {
    return {engine::AnalyticsParam{std::string(key), std::move(value)}};
}

// A parameter that cannot be converted gives an empty list, so the event is still sent, only
// without it.
engine::AnalyticsParams OneOrNone(const DotParam& param, AnalyticsIntForm ints) {
    std::optional<engine::AnalyticsParam> converted = ToAnalyticsParam(param, ints);
    if (!converted) return {};
    return {std::move(*converted)};
}

std::string NowText() {
    return DateTime::Now().ToString();
}

}  // namespace

AnalyticsLogManager::AnalyticsLogManager(AnalyticsSdks sdks, std::unique_ptr<IAnalyticsAccount> account,
                                         std::string applicationVersion)
    : sdks_(std::move(sdks)),
      account_(account ? std::move(account) : std::make_unique<StoredAnalyticsAccount>()),
      applicationVersion_(std::move(applicationVersion)),
      mainThread_(std::this_thread::get_id()) {}

AnalyticsLogManager::~AnalyticsLogManager() {
    // Expires the weak pointers held by a running dependency check before the members are
    // destroyed, so a result delivered later is dropped.
    alive_.reset();
}

AnalyticsLogManager& AnalyticsLogManager::Current() {
    if (auto& installed = Installed()) return *installed;
    // Lets callers log without a null check while nothing is installed.
    static AnalyticsLogManager silent;
    return silent;
}

std::unique_ptr<AnalyticsLogManager> AnalyticsLogManager::Install(
    std::unique_ptr<AnalyticsLogManager> manager) {
    // Has to come before the move, which leaves manager null. It also points the log away from the
    // former manager before that one is returned, so the caller may destroy it. Installing null
    // clears the reporter and brings back the default manager.
    LogManager::SetCrashReporter(manager.get());
    return std::exchange(Installed(), std::move(manager));
}

void AnalyticsLogManager::Init3rdLogSDK() {
    InitAttributionSDK();
    InitTrackingSDK();
    InitMetricsSDK();
}

void AnalyticsLogManager::InitAttributionSDK() {
    if (!sdks_.attribution) {
        LogManager::LogError("No attribution SDK: its events are not sent");
        return;
    }
    sdks_.attribution->Start();
}

void AnalyticsLogManager::InitTrackingSDK() {
    if (!sdks_.tracking) {
        LogManager::LogError("No tracking SDK: its events are not sent");
        return;
    }
    sdks_.tracking->Start();
    sdks_.tracking->EnableAutoTrack(engine::AutoTrackAll);
    userId = account_->UserId();
    // The stored account id wins; the SDK's own id is used only if there is none, and is read
    // after Start. Keeping the result in userId lets a later Login with the same id skip the
    // second tracking login.
    if (userId.empty()) userId = sdks_.tracking->DistinctId();
    sdks_.tracking->Login(userId);
    SetTrackingUserData();
}

void AnalyticsLogManager::InitMetricsSDK() {
    if (isMetricsInitSucceed) {
        // Readiness is for the run: a second start only repeats the answer.
        OnMetricsLauncher.OnNext(true);
        return;
    }
    // The thread that starts the metrics counts as the main one from here on, even if the manager
    // was built on another.
    mainThread_ = std::this_thread::get_id();
    if (!sdks_.metrics) {
        LogManager::LogError("No metrics SDK: its events stay held back");
        OnMetricsLauncher.OnNext(false);
        return;
    }
    // Set before the check starts, since the answer may come within the call and is ignored unless
    // this is true.
    checkPending_ = true;
    std::weak_ptr<int> alive = alive_;
    // Copied so that the callback, which may run on another thread, does not have to read it from
    // a manager that may be gone.
    const std::thread::id mainThread = mainThread_;
    sdks_.metrics->CheckDependencies([this, alive, mainThread](engine::AnalyticsDependencyStatus status) {
        auto deliver = [this, alive, status] {
            // Tested when the delivery runs rather than when the answer arrives, because the
            // manager may be destroyed while the call waits in the main thread's queue.
            if (alive.lock()) OnDependencyCheckEnded(status);
        };
        engine::Application* app = engine::Application::Current();
        // Without an application there is no queue to post to, so the result is handled on the
        // thread that brought it.
        if (std::this_thread::get_id() == mainThread || !app) {
            deliver();
        } else {
            app->mainThread().Post(std::move(deliver));
        }
    });
}

void AnalyticsLogManager::OnDependencyCheckEnded(engine::AnalyticsDependencyStatus status) {
    // Lets one result through per start. If two starts overlap, the first delivery clears the flag
    // and the second is ignored.
    if (!checkPending_) return;
    checkPending_ = false;
    if (status != engine::AnalyticsDependencyStatus::Available) {
        LogManager::LogError("Could not resolve all metrics dependencies: ", engine::ToString(status));
    } else {
        // Must be true before the replay, or the Log calls in it would put every event back into
        // heldBack. After a failed check it stays false, events go on collecting, and another
        // InitMetricsSDK call checks again.
        isMetricsInitSucceed = true;
        SendSavedMetricsLog();
        if (remoteConfigStarter_) remoteConfigStarter_();
    }
    // Listeners are told last, so by then the saved events have been replayed and the remote
    // config starter has run.
    OnMetricsLauncher.OnNext(isMetricsInitSucceed);
}

void AnalyticsLogManager::SendSavedMetricsLog() {
    // Taken out first: events raised while these are sent go straight to the SDK.
    HeldBackMetrics held = std::exchange(heldBack, HeldBackMetrics{});
    // The replay goes by kind, not by time: an event with an integer that was raised before a
    // plain one is sent after it.
    for (const std::string& name : held.saveLogName) LogMetricsEvent(name);
    for (const auto& [name, param] : held.saveLogNameWithParamInts)
        LogMetricsEvent(name, param.first, param.second);
    for (const auto& [name, param] : held.saveLogNameWithParamStrs)
        LogMetricsEvent(name, param.first, param.second);
    for (const auto& [name, params] : held.saveLogNameWithParams) LogMetricsEvent(name, params);
    if (!sdks_.crashReports) return;
    for (const std::string& description : held.saveExceptions) {
        // One try per text, so a report that throws does not cost the remaining ones.
        try {
            sdks_.crashReports->RecordException(description);
        } catch (...) {
        }
    }
}

// --- metrics

void AnalyticsLogManager::LogMetricsEvent(std::string_view name) {
    if (!isMetricsInitSucceed) {
        heldBack.AddName(std::string(name));
        return;
    }
    if (sdks_.metrics) sdks_.metrics->LogEvent(name, {});
}

// A parameter that is neither an integer nor a string is left out and the event goes by name
// alone. Holding back is left to the overload called.
void AnalyticsLogManager::LogMetricsEvent(std::string_view name, const DotParam& param) {
    if (param.IsInt()) {
        LogMetricsEvent(name, param.GetKey(), param.GetInt());
    } else if (param.IsString()) {
        LogMetricsEvent(name, param.GetKey(), std::string_view(param.GetString()));
    } else {
        LogMetricsEvent(name);
    }
}

void AnalyticsLogManager::LogMetricsEvent(std::string_view name, const DotParamGroup& group) {
    // Converted before the readiness test, so heldBack stores finished values and does not depend
    // on the group after the call. Integers in a group use the text form, while a single integer
    // parameter goes as a 64-bit integer.
    engine::AnalyticsParams params = ToAnalyticsParams(group, AnalyticsIntForm::Text);
    if (!isMetricsInitSucceed) {
        heldBack.AddParams(std::string(name), std::move(params));
        return;
    }
    LogMetricsEvent(name, params);
}

void AnalyticsLogManager::LogMetricsEvent(std::string_view name, std::string_view key, int value) {
    if (!isMetricsInitSucceed) {
        heldBack.AddInt(std::string(name), std::string(key), value);
        return;
    }
    if (sdks_.metrics) sdks_.metrics->LogEvent(name, One(key, static_cast<std::int64_t>(value)));
}

void AnalyticsLogManager::LogMetricsEvent(std::string_view name, std::string_view key,
                                          std::string_view value) {
    if (!isMetricsInitSucceed) {
        heldBack.AddString(std::string(name), std::string(key), std::string(value));
        return;
    }
    if (sdks_.metrics) sdks_.metrics->LogEvent(name, One(key, std::string(value)));
}

void AnalyticsLogManager::LogMetricsEvent(std::string_view name, const engine::AnalyticsParams& params) {
    // Nothing is held back here: the group overload saves its own events, and the replay runs only
    // after readiness. A direct call before that drops the event.
    if (!isMetricsInitSucceed || !sdks_.metrics) return;
    sdks_.metrics->LogEvent(name, params);
}

// --- tracking

void AnalyticsLogManager::LogTrackingEvent(std::string_view name) {
    // No readiness flag guards tracking events: without an SDK they are dropped, not saved.
    if (sdks_.tracking) sdks_.tracking->LogEvent(name, {});
}

void AnalyticsLogManager::LogTrackingEvent(std::string_view name, const DotParam& param) {
    // A single DotParam sends its integer in text form, whereas the group and key-value overloads
    // use integers. Changing either alters the type the event's property arrives with.
    if (sdks_.tracking) sdks_.tracking->LogEvent(name, OneOrNone(param, AnalyticsIntForm::Text));
}

void AnalyticsLogManager::LogTrackingEvent(std::string_view name, const DotParamGroup& group) {
    if (sdks_.tracking) sdks_.tracking->LogEvent(name, ToAnalyticsParams(group, AnalyticsIntForm::Integer));
}

void AnalyticsLogManager::LogTrackingEvent(std::string_view name, std::string_view key, int value) {
    if (sdks_.tracking) sdks_.tracking->LogEvent(name, One(key, static_cast<std::int64_t>(value)));
}

void AnalyticsLogManager::LogTrackingEvent(std::string_view name, std::string_view key,
                                           std::string_view value) {
    if (sdks_.tracking) sdks_.tracking->LogEvent(name, One(key, std::string(value)));
}

// --- attribution

void AnalyticsLogManager::LogAttributionEvent(std::string_view name) {
    if (sdks_.attribution) sdks_.attribution->LogEvent(name, {});
}

void AnalyticsLogManager::LogAttributionEvent(std::string_view name, const DotParam& param) {
    if (sdks_.attribution) sdks_.attribution->LogEvent(name, OneOrNone(param, AnalyticsIntForm::Text));
}

void AnalyticsLogManager::LogAttributionEvent(std::string_view name, const DotParamGroup& group) {
    if (sdks_.attribution)
        sdks_.attribution->LogEvent(name, ToAnalyticsParams(group, AnalyticsIntForm::Text));
}

void AnalyticsLogManager::LogAttributionEvent(std::string_view name, std::string_view key, int value) {
    // Attribution gets integers as text in every overload, so 5 is sent as "5".
    if (sdks_.attribution) sdks_.attribution->LogEvent(name, One(key, std::to_string(value)));
}

void AnalyticsLogManager::LogAttributionEvent(std::string_view name, std::string_view key,
                                              std::string_view value) {
    if (sdks_.attribution) sdks_.attribution->LogEvent(name, One(key, std::string(value)));
}

// --- social

void AnalyticsLogManager::SendSocial(std::string_view name, const engine::AnalyticsParams& params) {
    // A call that has been set replaces the social SDK; an event never goes to both.
    if (socialEventCall_) {
        socialEventCall_(name, params);
    } else if (sdks_.social) {
        sdks_.social->LogEvent(name, params);
    }
}

void AnalyticsLogManager::LogFacebookEvent(std::string_view name) {
    SendSocial(name, {});
}

void AnalyticsLogManager::LogFacebookEvent(std::string_view name, const DotParam& param) {
    SendSocial(name, OneOrNone(param, AnalyticsIntForm::Text));
}

void AnalyticsLogManager::LogFacebookEvent(std::string_view name, const DotParamGroup& group) {
    SendSocial(name, ToAnalyticsParams(group, AnalyticsIntForm::Integer));
}

void AnalyticsLogManager::LogFacebookEvent(std::string_view name, std::string_view key, int value) {
    SendSocial(name, One(key, static_cast<std::int64_t>(value)));
}

void AnalyticsLogManager::LogFacebookEvent(std::string_view name, std::string_view key,
                                           std::string_view value) {
    SendSocial(name, One(key, std::string(value)));
}

// --- crash reports

void AnalyticsLogManager::LogException(const std::exception& exception) {
    // Nothing may escape from here, since a throw while reporting an exception would add a second
    // failure to the first. This covers building the text and holding it back as well as the SDK
    // call.
    try {
        std::string description = FullExceptionText(exception);
        if (!isMetricsInitSucceed) {
            heldBack.AddException(std::move(description));
        } else if (sdks_.crashReports) {
            sdks_.crashReports->RecordException(description);
        }
    } catch (...) {
    }
}

void AnalyticsLogManager::LogInfo(std::string_view line) {
    // Unlike exceptions, plain lines are not saved: those logged before readiness are dropped.
    if (!isMetricsInitSucceed || !sdks_.crashReports) return;
    try {
        sdks_.crashReports->Log(line);
    } catch (...) {
    }
}

// --- account and user properties

void AnalyticsLogManager::Login(std::string_view account) {
    try {
        if (sdks_.metrics) sdks_.metrics->SetUserId(account);
        // Skips the tracking login and the property update when InitTrackingSDK or an earlier
        // Login already used this id. The metrics and crash SDKs are given the id each time.
        if (account != userId) {
            if (sdks_.tracking) sdks_.tracking->Login(account);
            SetTrackingUserData();
        }
        if (sdks_.crashReports) {
            sdks_.crashReports->SetUserId(account);
            sdks_.crashReports->SetCustomKey("DeviceId", account_->DeviceId());
        }
        // Stored last: if an SDK call above throws, userId keeps the old id and a repeated Login
        // does not skip the tracking part.
        userId = account;
    } catch (const std::exception& e) {
        LogManager::LogError("Analytics login failed: ", FullExceptionText(e));
        throw;
    }
}

void AnalyticsLogManager::SetTrackingUserData() {
    if (!sdks_.tracking) return;
    // Read once, so on a first run the registration and update times are the same text.
    const std::string now = NowText();
    try {
        sdks_.tracking->SetUserPropertyOnce("register_time", now);
        sdks_.tracking->SetUserPropertyOnce("register_version", applicationVersion_);
    } catch (...) {
    }
    // A first run finds no stored version and gets "-1", which differs from a version such as
    // "1.2.0", so the update properties are sent then too. Later runs of the same version skip
    // them.
    if (PlayerPrefs::GetString(kSystemVersionKey, "-1") != applicationVersion_) {
        SetTrackingUserData("update_version", applicationVersion_);
        SetTrackingUserData("update_time", now);
        PlayerPrefs::SetString(kSystemVersionKey, applicationVersion_);
    }
    const UserDataManager& user = UserDataManager::Instance();
    // Sent at every call, outside the version test, because these values can change without an
    // update.
    SetTrackingUserData("group_id", static_cast<std::int64_t>(user.groupId));
    SetTrackingUserData("type_id", static_cast<std::int64_t>(user.typeId));
    SetTrackingUserData("play_day", static_cast<std::int64_t>(user.PlayDay()));
    LogManager::Log("play_day:", user.PlayDay());
}

void AnalyticsLogManager::SetTrackingUserData(std::string_view key, const engine::AnalyticsValue& value) {
    if (!sdks_.tracking) return;
    // A property that fails is skipped, so the ones after it in the caller are still sent.
    try {
        sdks_.tracking->SetUserProperty(key, value);
    } catch (...) {
    }
}

}  // namespace quell
