/*
 * Wraps the social SDK for app events and account login. Events logged before start-up wait in
 * saveLogs and go out from InitCallback; later ones go straight to the SDK. Login results, good or
 * bad, pass through AuthCallback, which records the account id and then tells the listeners.
 */
#include "services/network/FacebookManager.h"

#include <algorithm>

#include "core/log/QLog.h"
#include "engine/app/Application.h"
#include "engine/sdk/DesktopSocialLogin.h"
#include "services/network/NetworkManager.h"

namespace quell::LoomFramework {

void FacebookManager::SetSdk(std::unique_ptr<engine::ISocialLoginSdk> sdk) {
    sdk_ = std::move(sdk);
}

void FacebookManager::Init() {
    if (!sdk_) {
        engine::Application* app = engine::Application::Current();
        sdk_ = std::make_unique<engine::DesktopSocialLogin>(
            app ? engine::DesktopSocialLogin::ReadSetting(app->persistentDataPath())
                : engine::DesktopSocialLogin::DefaultAccount());
    }
    // An SDK that is already running is only activated again, not initialized a second time.
    if (sdk_->IsInitialized()) {
        sdk_->ActivateApp();
        return;
    }
    sdk_->Init([this] { InitCallback(); });
}

void FacebookManager::InitCallback() {
    if (!IsInitialized()) {
        QLog::Log("Failed to Initialize the Facebook SDK");
        return;
    }
    QLog::Log("FB OnInitComplete!");
    QLog::Log("FB.AppId: " + sdk_->AppId());
    QLog::Log("FB.GraphApiVersion: " + sdk_->GraphApiVersion());
    sdk_->ActivateApp();
    // The list is emptied before the first send, so a second callback cannot send the same events
    // again.
    for (const auto& [name, parameters] : std::exchange(saveLogs, {})) Send(name, parameters);
}

void FacebookManager::Login() {
    if (!sdk_) {
        // Without an SDK an empty result goes through the usual path, so listeners still get their
        // answer.
        AuthCallback(engine::SocialLoginResult{});
        return;
    }
    sdk_->LogInWithReadPermissions({"public_profile"},
                                   [this](const engine::SocialLoginResult& result) { AuthCallback(result); });
}

void FacebookManager::AuthCallback(const engine::SocialLoginResult& result) {
    if (result.loggedIn && !result.userId.empty()) {
        // The id is set before the listeners run, because a listener that starts
        // LoginManager::Bind needs it for the request.
        NetworkManager::Instance().SetFacebookId(result.userId);
        onFacebookLogin.Invoke(true, result.accessToken);
        return;
    }
    if (!result.error.empty())
        QLog::Log("Error Response:\n" + result.error);
    else if (result.cancelled)
        QLog::Log("Cancelled Response:\n" + result.raw);
    else if (result.raw.empty())
        QLog::Log("Empty Response\n");
    else
        QLog::Log("Success Response:\n" + result.raw);
    onFacebookLogin.Invoke(false, result.error);
}

void FacebookManager::FBLogEvent(std::string_view name, const Parameters& parameters) {
    if (IsInitialized()) {
        Send(std::string(name), parameters);
        return;
    }
    // While waiting, the first event of a name wins: "a" logged with 1 and then with 2 is sent
    // once, with 1.
    const bool held = std::any_of(saveLogs.begin(), saveLogs.end(),
                                  [name](const auto& entry) { return entry.first == name; });
    if (!held) saveLogs.emplace_back(std::string(name), parameters);
}

// Needs an installed SDK, which both callers have checked through IsInitialized; an empty name is
// dropped.
void FacebookManager::Send(const std::string& name, const Parameters& parameters) {
    if (!name.empty()) sdk_->LogAppEvent(name, parameters);
}

std::string FacebookManager::CurrentAccessToken(std::string_view userId) const {
    return sdk_ ? sdk_->CurrentAccessToken(userId) : std::string();
}

}  // namespace quell::LoomFramework
