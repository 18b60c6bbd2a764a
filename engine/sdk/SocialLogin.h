#pragma once

#include <functional>
#include <map>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

// How a social-network login ended. On success the access token proves the account's owner to the
// game server; it is a secret and never logged.
struct SocialLoginResult {
    bool loggedIn = false;
    bool cancelled = false;
    std::string userId = {};
    std::string accessToken = {};
    std::string error = {};
    std::string raw = {};  // the SDK's raw answer, without the token
};

// The social network's SDK: start-up, app events and the account login.
class ISocialLoginSdk {
public:
    using Parameters = std::map<std::string, std::string>;
    virtual ~ISocialLoginSdk() = default;

    virtual bool IsInitialized() const = 0;
    // `done` runs once the start-up ended, successful or not.
    virtual void Init(std::function<void()> done) = 0;
    virtual void ActivateApp() = 0;
    virtual std::string AppId() const = 0;
    virtual std::string GraphApiVersion() const = 0;
    virtual void LogAppEvent(std::string_view name, const Parameters& parameters) = 0;
    // Shows the login dialog; `done` runs once with the outcome.
    virtual void LogInWithReadPermissions(const std::vector<std::string>& permissions,
                                          std::function<void(const SocialLoginResult&)> done) = 0;
    // The signed-in account's access token for `userId`, or empty when there is none.
    virtual std::string CurrentAccessToken(std::string_view userId) const = 0;
};

}  // namespace engine
