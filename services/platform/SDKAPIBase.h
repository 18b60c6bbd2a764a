#pragma once

#include <cstdint>
#include <optional>
#include <string>

namespace quell {

// The channel SDK as the game sees it: every operation does nothing unless a platform overrides
// it, and the device id is unknown.
class SDKAPIBase {
public:
    virtual ~SDKAPIBase() = default;
    virtual void InitSDK() {}
    virtual std::optional<std::string> GetDeviceInfo() { return std::nullopt; }
    virtual void Login() {}
    virtual void QQLogin() {}
    virtual void WXLogin() {}
    virtual void FBLogin() {}
    virtual void GoogleLogin() {}
    virtual void IsAuthention() {}
    virtual void OtherVerify(const std::string&) {}
    virtual void TokenVerify(bool, const std::string&, const std::string&, const std::string&) {}
    virtual void EnterServer(int, const std::string&) {}
    virtual void GameStarted(const std::string&, const std::string&, int, const std::string&, int, int,
                             std::int64_t) {}
    virtual void GetHost() {}
    virtual void RoleCreate(const std::string&, const std::string&, int, std::int64_t) {}
    virtual void RoleUpgrade(int) {}
    virtual void Exit() {}
    virtual void Logout() {}
    virtual void SwitchUser() {}
    virtual void UserCenter() {}
    virtual void ServiceCenter() {}
    virtual void GameCenter() {}
    virtual void Copy(const std::string&) {}
    virtual void CallTel(const std::string&) {}
    virtual void Comment() {}
    virtual void ScreenLiuHaiAdaptation() {}
    virtual void GameEvent(const std::string&) {}
    virtual void ReStartGame() {}
    virtual void CertificationInfo(const std::string&) {}
    virtual void CertificationIntent() {}
    virtual void KillGame() {}
    virtual void Vibrate() {}
};

// The channel's host library, reached on phones that ship it. No build of this game links one,
// so the handle is always missing and every operation does nothing.
class SDKAPIForChannel : public SDKAPIBase {
public:
    void ScreenLiuHaiAdaptation() override;
    bool hasHost() const { return false; }
};

// The desktop: no channel services; the device id is a fresh random one each time it is asked
// for, which start-up does once per data folder (the network manager keeps it).
class SDKAPIForDesktop : public SDKAPIBase {
public:
    std::optional<std::string> GetDeviceInfo() override;
    // One buzz through the platform bridge.
    void Vibrate() override;
};

}  // namespace quell
