#include "services/platform/BasePlatform.h"

#include <array>
#include <utility>

#include "core/log/QLog.h"
#include "core/time/TimeUtils.h"
#include "core/tools/VessikAPIExtension.h"
#include "engine/sdk/DesktopPlatformSdks.h"
#include "meta/achievements/AchievementManager.h"
#include "services/analytics/AnalyticsLogManager.h"
#include "services/analytics/DotDefine.h"
#include "services/analytics/DotFactory.h"
#include "services/analytics/DotManager.h"
#include "services/platform/PlatformAddress.h"

namespace quell {

namespace {

std::unique_ptr<BasePlatform>& Installed() {
    static std::unique_ptr<BasePlatform> installed;
    return installed;
}

// The base bridge, for the time no bridge is installed.
class SilentPlatform final : public BasePlatform {};

}  // namespace

PlatformServices PlatformServices::Desktop(const std::filesystem::path& folder) {
    PlatformServices services;
    services.notifications = std::make_unique<engine::DesktopNotifications>(folder);
    services.addresses = std::make_unique<engine::DesktopAddressOpener>();
    services.vibration = std::make_unique<engine::DesktopVibration>();
    return services;
}

BasePlatform::BasePlatform(PlatformServices services) : services_(std::move(services)) {}

BasePlatform& BasePlatform::Instance() {
    if (auto& installed = Installed()) return *installed;
    static SilentPlatform silent;
    // Once for the run, not at every call: nothing the bridge holds changes between calls here.
    [[maybe_unused]] static const bool initialised = (silent.Init(), true);
    return silent;
}

std::unique_ptr<BasePlatform> BasePlatform::Install(std::unique_ptr<BasePlatform> platform) {
    if (platform) platform->Init();
    return std::exchange(Installed(), std::move(platform));
}

void BasePlatform::SendMail(std::string_view, std::string_view, std::string_view) {
    QLog::Log("BasePlatform SendMail...");
}

void BasePlatform::Vibrate() {
    QLog::Log("BasePlatform Vibrate...");
}

void BasePlatform::Share(std::string_view, std::string_view, std::string_view) {
    QLog::Log("BasePlatform Share...");
}

void BasePlatform::RateUs(std::string_view storeUrl) {
    QLog::Log("BasePlatform RateUs...");
    OpenUrl(storeUrl);
}

void BasePlatform::AddNoti(const TableNotification&, DateTime) {
    QLog::Log("BasePlatform AddNoti...");
}

void BasePlatform::RemoveNoti() {
    QLog::Log("BasePlatform RemoveNoti...");
}

void BasePlatform::CheckClickNoti() {
    QLog::Log("BasePlatform CheckClickNoti...");
}

bool BasePlatform::OpenUrl(std::string_view address) {
    if (!IsOpenableAddress(address)) {
        // Not echoed: the refused text may hold the very control characters it was refused for.
        QLog::Error("BasePlatform: refused to open an address that is not a web or mail address");
        return false;
    }
    if (!services_.addresses) return false;
    return services_.addresses->Open(address);
}

DesktopPlatform::DesktopPlatform(PlatformServices services) : BasePlatform(std::move(services)) {}

void DesktopPlatform::SendMail(std::string_view email, std::string_view subject, std::string_view body) {
    BasePlatform::SendMail(email, subject, body);
    OpenUrl(BuildMailAddress(email, subject, body));
}

void DesktopPlatform::Vibrate() {
    BasePlatform::Vibrate();
    if (services_.vibration) services_.vibration->Vibrate();
}

void DesktopPlatform::Share(std::string_view url, std::string_view title, std::string_view encodedData) {
    BasePlatform::Share(url, title, encodedData);
    // The desktop has no share sheet: the text goes into a mail draft the player can send on.
    OpenUrl(BuildMailAddress("", kShareTitle, ShareText()));
}

std::string DesktopPlatform::ShareText() const {
    const std::vector<std::string> texts = {
        "💥📢I just scored " + std::to_string(AchievementManager::Instance().currentScore) +
            " points! 😁Can you do better than me?😏 ",
        "Check out this great game and come play with me together!🙌 You will love it!😍 ",
        "Guess what?😏 I just accomplished all the achievements! 🏆Can you do better?✨",
    };
    return LoomFramework::VessikAPIExtension::GetRandom(texts) + storePageUrl;
}

void DesktopPlatform::AddNoti(const TableNotification& row, DateTime fireTime) {
    BasePlatform::AddNoti(row, fireTime);
    if (!services_.notifications) return;
    services_.notifications->RegisterChannel(
        {std::string(kChannelId), "Common Channel", "Common notifications for the game", true});
    engine::LocalNotification notification;
    notification.channelId = std::string(kChannelId);
    notification.title = row.title;
    notification.text = row.content;
    notification.fireTimeMillis = TimeUtils::GetTimeStamp(fireTime) * 1000;
    notification.intentData = row.id;
    notification.autoCancel = true;
    services_.notifications->Schedule(notification);
}

void DesktopPlatform::RemoveNoti() {
    BasePlatform::RemoveNoti();
    if (services_.notifications) services_.notifications->CancelAll();
}

void DesktopPlatform::CheckClickNoti() {
    BasePlatform::CheckClickNoti();
    if (!services_.notifications) return;
    std::optional<std::string> id = services_.notifications->OpenedFromNotification();
    if (!id) return;
    auto param = DotFactory::GetParam();
    param->SetString("id", *id);
    DotManager::Dot(DotDefine::clicknoti, std::move(param));
    DotManager::DotTemplate(DotDefine::clicknotix, std::string(DotDefine::clicknoti) + *id);
    AnalyticsLogManager::Current().SetTrackingUserData("click_noti_time", DateTime::Now().ToString());
}

}  // namespace quell
