#pragma once

#include <functional>
#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "core/singleton/PlainSingleton.h"

namespace quell::LoomFramework {

// The social network's SDK. This build has none: the SDK never starts, so app events wait in
// `saveLogs` (one entry per name) and every login answers false; the player is never signed in.
class FacebookManager : public PlainSingleton<FacebookManager> {
public:
    using Parameters = std::map<std::string, std::string>;
    using LoginListener = std::function<void(bool success, const std::string& tokenOrError)>;

    // App events logged before the SDK started, in the order first logged.
    std::vector<std::pair<std::string, Parameters>> saveLogs;
    std::vector<LoginListener> onFacebookLogin;

    bool IsInitialized() const { return false; }
    void Init();
    void Login();
    void FBLogEvent(std::string_view name, const Parameters& parameters = {});
};

}  // namespace quell::LoomFramework
