#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "core/jobs/JobEvent.h"
#include "core/singleton/PlainSingleton.h"
#include "engine/sdk/SocialLogin.h"

namespace quell::LoomFramework {

// The social network's SDK: start-up, app events held until it has started, and the account
// login. The access token of a login is handed to the listeners and kept by the SDK, never logged
// or stored by the game.
class FacebookManager : public PlainSingleton<FacebookManager> {
public:
    using Parameters = engine::ISocialLoginSdk::Parameters;

    // App events logged before the SDK started, in the order first logged.
    std::vector<std::pair<std::string, Parameters>> saveLogs;
    // (success, the access token on success or the SDK's error text on failure).
    JobEvent<bool, const std::string&> onFacebookLogin;

    // The SDK to use; without one, Init installs the desktop's from the data folder's setting.
    void SetSdk(std::unique_ptr<engine::ISocialLoginSdk> sdk);
    engine::ISocialLoginSdk* sdk() const { return sdk_.get(); }

    bool IsInitialized() const { return sdk_ && sdk_->IsInitialized(); }
    void Init();
    void InitCallback();
    void Login();
    void AuthCallback(const engine::SocialLoginResult& result);
    void FBLogEvent(std::string_view name, const Parameters& parameters = {});
    // The SDK's token for the account, empty when it holds none.
    std::string CurrentAccessToken(std::string_view userId) const;

private:
    void Send(const std::string& name, const Parameters& parameters);

    std::unique_ptr<engine::ISocialLoginSdk> sdk_;
};

}  // namespace quell::LoomFramework
