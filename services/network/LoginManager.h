#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "core/jobs/JobEvent.h"
#include "core/manager/Manager.h"
#include "data/time/IProgressUploader.h"
#include "data/types/CSUploadData.h"
#include "services/network/protocol/ReplyRecords.h"

namespace quell {

// What the login record says of the device.
struct DeviceDescription {
    std::string country;   // the region's English name
    std::string language;  // as the engine spells it: English, ChineseSimplified, ...
    std::string model;
    // From the environment of a desktop (LANG); "Unknown" where it says nothing.
    static DeviceDescription Desktop();
};

// Logs the device (or the linked social account) in to the game server, binds a social account,
// uploads the player's progress and restores a saved one, applying the server's sequence number,
// time and player id. Every reply is checked before use: a success without its data counts as a
// failure. Main thread only.
class LoginManager : public Manager<LoginManager>, public IProgressUploader {
public:
    static constexpr std::size_t kMaxUploadHistory = 10;
    // Background logins the server may ask for in a row, each after a longer pause.
    static constexpr int kMaxBackgroundLogins = 3;
    static constexpr float kFirstBackgroundLoginDelay = 1.0f;

    JobEvent<bool> onLoginResult;
    JobEvent<bool, bool> onBindResult;
    JobEvent<bool> onUploadResult;
    bool uploadAfter = false;
    std::vector<CSUploadData> uploadDatas;

    const std::string& UserId() const { return userId_; }
    void SetUserId(std::string userId);
    int GmTimeStamp() const { return gmTimeStamp_; }
    void SetGmTimeStamp(int stamp);
    const std::optional<SuccessData>& OldData() const { return oldData_; }

    void SetDeviceDescription(DeviceDescription description) { device_ = std::move(description); }

    void OnInit() override;
    void OnDestroy() override;

    void Login(bool uploadAfter);
    void Bind();
    void Upload() override;
    void OnLoginRequestFinished(bool success, int code, const std::string& content);
    void OnBindRequestFinished(bool success, int code, const std::string& content);
    void OnUploadRequestFinished(bool success, int code, const std::string& content);
    void HandleSuccessData(const SuccessData& data);
    void CheckIsGmData(const SuccessData& data);
    bool OnNetRrrorHandle(int code, const std::string& content);
    void OnBindUseNew();
    void OnBindUseOld();
    void ResumeServerData();
    void ResumeData(const SuccessData& data);
    CSUploadData GetUploadData();

    std::string GetCountryName() const;
    std::string GetLanguageName() const;
    static std::string GetOSName();
    std::string GetModelName() const;
    static int GetTimeZoneName();

    int backgroundLogins() const { return backgroundLogins_; }

private:
    // The success data of a reply that claims success, or nothing (logged) when it lacks it.
    std::optional<SuccessData> ReadSuccess(std::string_view what, const std::string& content);
    void ScheduleBackgroundLogin();

    std::string userId_;
    int gmTimeStamp_ = 0;
    std::optional<SuccessData> oldData_;
    DeviceDescription device_ = DeviceDescription::Desktop();
    std::uint64_t errorHandler_ = 0;
    std::uint32_t uploadTimer_ = 0;
    std::uint32_t reloginTimer_ = 0;
    int backgroundLogins_ = 0;
};

}  // namespace quell
