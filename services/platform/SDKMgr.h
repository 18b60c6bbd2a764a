#pragma once

#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "core/jobs/DependentJob.h"
#include "core/jobs/MasterJob.h"
#include "core/singleton/PlainSingleton.h"
#include "services/platform/SDKAPIBase.h"

namespace quell {

enum class LuHaiPostion { None = 0, Top = 1, Center = 2, Bottom = 3 };
enum class LoginStyle { LoginFirst = 0, SelectServerFirst = 1 };

// The bridge to the channel SDK: its start-up, the device id (handed to the network manager),
// vibration, the screen notch, the version code of server requests and the server list. The SDK
// answers through the callbacks below, on the main thread.
class SDKMgr : public PlainSingleton<SDKMgr> {
public:
    std::unique_ptr<SDKAPIBase> mSDKAPI = std::make_unique<SDKAPIBase>();
    // Makes the bridge object at Init; the desktop's unless a test or platform sets another.
    std::function<std::unique_ptr<SDKAPIBase>()> makeApi = [] {
        return std::make_unique<SDKAPIForDesktop>();
    };

    std::string _hostdata;    // the last host answer, as JSON text
    std::string _serverList;  // the last server list, as JSON text
    float width = 0.0f, height = 0.0f;
    LuHaiPostion luHaiPostion = LuHaiPostion::None;
    bool _isLiuHai = false;
    std::string _FileLocation, _FileName = "Serverlist.json", _FilePath;
    std::string validateInfo, channel_id, opcode, deviceId, CmbiChannelId, oid;
    LoginStyle loginStyle = LoginStyle::LoginFirst;
    bool isdevacc = true;
    int fcmstate = -10000;
    std::vector<std::function<void(int)>> AntiIndulgence;
    bool isInit = false;
    bool _isExit = false, _isLogout = false, _isSeitchUser = false, _isServerCenter = false,
         _isUserCenter = false;
    bool isTest = false;
    std::vector<std::function<void()>> OnLiuhaiInit;

    void Init();
    void GetDeviceInfo();
    void Vibrate();
    static std::string GetVersionCode() { return "0.0.1"; }
    std::string GetSavePath() const;

    // Pass-through operations.
    void InitSDK() { mSDKAPI->InitSDK(); }
    void ScreenLiuHaiAdaptation() { mSDKAPI->ScreenLiuHaiAdaptation(); }
    void TokenVerify(bool ok, const std::string& uid, const std::string& oid_, const std::string& token) {
        mSDKAPI->TokenVerify(ok, uid, oid_, token);
    }
    void EnterServer(int id, const std::string& name) { mSDKAPI->EnterServer(id, name); }
    void IsAuthention() { mSDKAPI->IsAuthention(); }
    void OtherVerify(const std::string& json) { mSDKAPI->OtherVerify(json); }
    void GameStarted(const std::string& roleId, const std::string& roleName, int level,
                     const std::string& party, int balance, int vip, std::int64_t created) {
        mSDKAPI->GameStarted(roleId, roleName, level, party, balance, vip, created);
    }
    void RoleCreate(const std::string& id, const std::string& name, int level, std::int64_t created) {
        mSDKAPI->RoleCreate(id, name, level, created);
    }
    void RoleUpgrade(int level) { mSDKAPI->RoleUpgrade(level); }
    void KillGame() { mSDKAPI->KillGame(); }
    void Logout() { mSDKAPI->Logout(); }
    void SwitchUser() { mSDKAPI->SwitchUser(); }
    void UserCenter() { mSDKAPI->UserCenter(); }
    void ServiceCenter() { mSDKAPI->ServiceCenter(); }
    void Copy(const std::string& text) { mSDKAPI->Copy(text); }
    void CallTel(const std::string& number) { mSDKAPI->CallTel(number); }
    void Comment() { mSDKAPI->Comment(); }
    void ReStartGame() { mSDKAPI->ReStartGame(); }
    void CertificationInfo(const std::string& extension) { mSDKAPI->CertificationInfo(extension); }
    void CertificationIntent() { mSDKAPI->CertificationIntent(); }
    void Login();
    void GameEvent(const std::string& eventId);
    void Exit();

    // Server lists: addresses joined by ";", the second tried when the first fails.
    void GetServerList(const std::string& url);
    void GetServerListFromCDN(const std::string& url, std::function<void()> completion);
    void DownLoadServerListFromCDN(const std::string&, std::function<void()>) {}

    // Callbacks of the SDK.
    void InitCallBack(const std::string& text);
    void HostCallBack(const std::string& json);
    void LoginCallBack(const std::string& json);
    void ExitCallBack(const std::string&) {}
    void LogOutCallBack() {}
    void SwitchUserCallBack(const std::string&) {}
    void ApiAvailableCallBack(const std::string& json);
    void DeviceIDChannelIDCallBack(const std::string& json);
    void DeviceInfoCallback(const std::string& id);
    void ScreenAdaptation(const std::string& text);
    void CertificationInfoCallBack(const std::string& text);

    // Back to the state of a fresh run.
    void Reset();
};

// Starts the channel SDK and asks for the device id when none is kept yet; always succeeds 0.1 s
// later, whatever the SDK did.
class SDKInitJob : public DependentJob {
public:
    SDKInitJob() : DependentJob("SDKInitJob") {}
    ~SDKInitJob() override;
    std::uint32_t timer = 0;

protected:
    void ExecuteJob() override;
    void CleanJob() override;
};

// The SDK start-up and the analytics start-up as one job. Start-up runs the two on their own.
class SDKInitMasterJob : public MasterJob {
public:
    SDKInitMasterJob();
};

}  // namespace quell
