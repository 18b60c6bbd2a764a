#include "services/network/FacebookManager.h"

#include <algorithm>

#include "core/log/QLog.h"

namespace quell::LoomFramework {

void FacebookManager::Init() {
    QLog::Log("Failed to Initialize the Facebook SDK");
}

void FacebookManager::Login() {
    QLog::Log("Empty Response\n");
    // A listener may add or remove listeners.
    const std::vector<LoginListener> listeners = onFacebookLogin;
    for (const LoginListener& listener : listeners)
        if (listener) listener(false, std::string());
}

void FacebookManager::FBLogEvent(std::string_view name, const Parameters& parameters) {
    const bool held = std::any_of(saveLogs.begin(), saveLogs.end(),
                                  [name](const auto& entry) { return entry.first == name; });
    if (!held) saveLogs.emplace_back(std::string(name), parameters);
}

}  // namespace quell::LoomFramework
