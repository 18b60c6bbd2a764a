#pragma once

#include <filesystem>
#include <memory>
#include <string>
#include <string_view>

#include "core/audio/IVibrator.h"
#include "core/time/DateTime.h"
#include "data/tables/TableNotification.h"
#include "engine/sdk/PlatformSdks.h"

namespace quell {

// The device services the platform bridge reaches; any may be missing, and its calls then only
// log.
struct PlatformServices {
    std::unique_ptr<engine::INotificationSdk> notifications;
    std::unique_ptr<engine::IAddressOpener> addresses;
    std::unique_ptr<engine::IVibrationSdk> vibration;

    // The desktop's: notifications as lines of "<folder>/notifications.jsonl", addresses opened
    // by the desktop's handler while there is a window, vibration logged.
    static PlatformServices Desktop(const std::filesystem::path& folder);
};

// The bridge to the system's share sheet, mail, store page, vibration and local notifications.
// The base only logs each call (and opens the store page); the desktop variant does the plainest
// real thing the desktop offers. Main thread only.
class BasePlatform {
public:
    static constexpr std::string_view kChannelId = "channel_common";
    static constexpr std::string_view kShareTitle = "Join Me!";

    virtual ~BasePlatform() = default;

    // The installed bridge; until one is installed, a base bridge without services.
    static BasePlatform& Instance();
    // Makes `platform` current (null puts the base one back); returns the previous one installed.
    static std::unique_ptr<BasePlatform> Install(std::unique_ptr<BasePlatform> platform);

    // The game's store page, a setting of the build; shared texts end with it.
    std::string storePageUrl = "https://store.pipforge.example/details?id=com.pipforge.quellbrook.puzzle";

    virtual void Init() {}
    virtual void SendMail(std::string_view email, std::string_view subject, std::string_view body);
    virtual void Vibrate();
    virtual void Share(std::string_view url, std::string_view title, std::string_view encodedData);
    virtual void RateUs(std::string_view storeUrl);
    virtual void AddNoti(const TableNotification& row, DateTime fireTime);
    // Cancels every scheduled notification.
    virtual void RemoveNoti();
    // Whether the game was opened from a notification, and its analytics if so.
    virtual void CheckClickNoti();
    virtual bool IsNotchScreen() const { return false; }
    virtual int GetBottomNaviHeight() const { return 0; }

    // Hands a web or mail address to the system, after the one check every address passes
    // (http, https or mailto, no control characters). False when refused or not opened.
    bool OpenUrl(std::string_view address);

protected:
    explicit BasePlatform(PlatformServices services = {});

    PlatformServices services_;
};

// The desktop bridge: mail and the share sheet become mail drafts, the store page a web page,
// notifications lines in a file, vibration a log line.
class DesktopPlatform final : public BasePlatform {
public:
    explicit DesktopPlatform(PlatformServices services);

    void SendMail(std::string_view email, std::string_view subject, std::string_view body) override;
    void Vibrate() override;
    void Share(std::string_view url, std::string_view title, std::string_view encodedData) override;
    void AddNoti(const TableNotification& row, DateTime fireTime) override;
    void RemoveNoti() override;
    void CheckClickNoti() override;

    // One of the three share texts, drawn from the shared generator, followed by the store page.
    std::string ShareText() const;
};

// The device's vibration as the audio manager asks for it: through the installed bridge.
class PlatformVibrator final : public IVibrator {
public:
    void Vibrate() override { BasePlatform::Instance().Vibrate(); }
};

}  // namespace quell
