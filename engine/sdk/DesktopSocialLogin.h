#pragma once

#include <filesystem>

#include "engine/sdk/SocialLogin.h"

namespace engine {

// The desktop's social login: a fixed local account answers every login, or, with no account set,
// every login is cancelled. App events are only counted.
class DesktopSocialLogin final : public ISocialLoginSdk {
public:
    struct Account {
        std::string userId;
        std::string accessToken;
    };
    // The account the desktop signs in with unless a setting says otherwise.
    static Account DefaultAccount() { return {"1000000000000001", "desktop-local-access"}; }

    // The data folder's "social_login.json" ({"userId": ..., "accessToken": ...}; an empty user id
    // for no account); the default account when the file is missing or unreadable.
    static Account ReadSetting(const std::filesystem::path& dataDir);

    // No account (an empty user id): logins are cancelled.
    explicit DesktopSocialLogin(Account account = DefaultAccount()) : account_(std::move(account)) {}

    bool IsInitialized() const override { return initialized_; }
    void Init(std::function<void()> done) override;
    void ActivateApp() override {}
    std::string AppId() const override { return "desktop"; }
    std::string GraphApiVersion() const override { return "v1"; }
    void LogAppEvent(std::string_view name, const Parameters& parameters) override;
    void LogInWithReadPermissions(const std::vector<std::string>& permissions,
                                  std::function<void(const SocialLoginResult&)> done) override;
    std::string CurrentAccessToken(std::string_view userId) const override;

    int loggedEvents = 0;

private:
    Account account_;
    bool initialized_ = false;
    bool signedIn_ = false;
};

// A scriptable social SDK for tests: it holds each login until the test answers it.
class FakeSocialLogin final : public ISocialLoginSdk {
public:
    bool IsInitialized() const override { return initialized; }
    void Init(std::function<void()> done) override;
    void ActivateApp() override { ++activations; }
    std::string AppId() const override { return "fake-app"; }
    std::string GraphApiVersion() const override { return "v0"; }
    void LogAppEvent(std::string_view name, const Parameters& parameters) override;
    void LogInWithReadPermissions(const std::vector<std::string>& permissions,
                                  std::function<void(const SocialLoginResult&)> done) override;
    std::string CurrentAccessToken(std::string_view userId) const override;

    // Answers the pending login (nothing when none is pending); a success becomes the current token.
    void AnswerLogin(const SocialLoginResult& result);
    bool loginPending() const { return static_cast<bool>(pendingLogin_); }

    bool initialized = false;
    bool initSucceeds = true;
    bool holdInit = false;
    int activations = 0;
    std::vector<std::string> permissions;
    std::vector<std::pair<std::string, Parameters>> events;
    std::function<void()> pendingInit;
    std::string currentUserId, currentToken;

private:
    std::function<void(const SocialLoginResult&)> pendingLogin_;
};

}  // namespace engine
