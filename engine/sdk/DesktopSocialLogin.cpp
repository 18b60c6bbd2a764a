/*
 * Implements two social logins: one answers at once from a fixed local account, the other holds
 * callbacks so that a test decides when they run. In the first, an empty user id turns a login
 * into a cancellation. In the second, LogInWithReadPermissions stores the callback and AnswerLogin
 * runs it, a successful answer also setting what CurrentAccessToken returns.
 */
#include "engine/sdk/DesktopSocialLogin.h"

#include <fstream>
#include <utility>

#include <nlohmann/json.hpp>

#include "engine/object/Log.h"

namespace engine {

DesktopSocialLogin::Account DesktopSocialLogin::ReadSetting(const std::filesystem::path& dataDir) {
    std::ifstream in(dataDir / "social_login.json", std::ios::binary);
    if (!in) return DefaultAccount();
    const nlohmann::json setting = nlohmann::json::parse(in, nullptr, false);
    auto text = [&setting](const char* key) {
        auto it = setting.find(key);
        return it != setting.end() && it->is_string();
    };
    // The object test comes first, so members are looked up only in an object. The access token
    // may be absent but not of another type: {"userId":""} is accepted and means no account, while
    // {"userId":5} falls back to the default.
    if (!setting.is_object() || !text("userId") ||
        (setting.contains("accessToken") && !text("accessToken"))) {
        Log::Warning("social_login.json is not readable; signing in with the default account");
        return DefaultAccount();
    }
    return Account{setting.value("userId", std::string()), setting.value("accessToken", std::string())};
}

void DesktopSocialLogin::Init(std::function<void()> done) {
    initialized_ = true;
    if (done) done();
}

void DesktopSocialLogin::LogAppEvent(std::string_view, const Parameters&) {
    ++loggedEvents;
}

void DesktopSocialLogin::LogInWithReadPermissions(const std::vector<std::string>&,
                                                  std::function<void(const SocialLoginResult&)> done) {
    SocialLoginResult result;
    if (account_.userId.empty()) {
        result.cancelled = true;
        result.raw = "{\"cancelled\":true}";
    } else {
        signedIn_ = true;
        result.loggedIn = true;
        result.userId = account_.userId;
        result.accessToken = account_.accessToken;
    }
    if (done) done(result);
}

// The test for an empty id keeps a lookup with an empty user id from matching the state without an
// account.
std::string DesktopSocialLogin::CurrentAccessToken(std::string_view userId) const {
    // The desktop keeps its session like a phone does: once signed in, across runs.
    return !account_.userId.empty() && userId == account_.userId ? account_.accessToken : std::string();
}

void FakeSocialLogin::Init(std::function<void()> done) {
    // initSucceeds is read when the step runs, not here, so a test can still choose the outcome
    // while the step is held. done also runs after a failure, and IsInitialized tells the two
    // apart.
    pendingInit = [this, done = std::move(done)] {
        initialized = initSucceeds;
        if (done) done();
    };
    // Moved out before it runs, so pendingInit is already empty when done is called and a nested
    // Init can store its own step.
    if (!holdInit) std::exchange(pendingInit, {})();
}

void FakeSocialLogin::LogAppEvent(std::string_view name, const Parameters& parameters) {
    events.emplace_back(std::string(name), parameters);
}

void FakeSocialLogin::LogInWithReadPermissions(const std::vector<std::string>& asked,
                                               std::function<void(const SocialLoginResult&)> done) {
    permissions = asked;
    // A second login before an answer replaces the first callback, which then does not run.
    pendingLogin_ = std::move(done);
}

std::string FakeSocialLogin::CurrentAccessToken(std::string_view userId) const {
    return userId == currentUserId ? currentToken : std::string();
}

void FakeSocialLogin::AnswerLogin(const SocialLoginResult& result) {
    // Emptied before the call, so done can start another login that stays pending.
    auto done = std::exchange(pendingLogin_, {});
    if (!done) return;
    // Stored before done runs, so the callback can already read the new token. A result that is
    // not logged in leaves the earlier user and token in place.
    if (result.loggedIn) {
        currentUserId = result.userId;
        currentToken = result.accessToken;
    }
    done(result);
}

}  // namespace engine
