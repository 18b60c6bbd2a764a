/*
 * Runs the settings page: copies stored settings onto the switches, and turns switch changes and
 * button clicks into calls on the settings store, the audio manager, the play logic and the
 * platform. OnInit wires the handlers. OnRefresh shows the stored values and invokes the switches'
 * own change notice, so the handlers can run then too and have to tell a real change from an echo.
 * Resume, restart and home first ask whether the lobby page is shown, and finish by closing this
 * page; share and contact leave it open.
 */
#include "meta/settings/SettingPanel.h"

#include <cstdlib>

#include "core/audio/AudioManager.h"
#include "core/log/QLog.h"
#include "core/text/StringUtils.h"
#include "data/settings/GameSetting.h"
#include "data/storage/StorageManager.h"
#include "engine/ui/Toggle.h"
#include "game/controllers/BaseGameController.h"
#include "game/startup/PlayLogic.h"
#include "meta/PageWiring.h"
#include "meta/achievements/AchievementManager.h"
#include "services/ads/AdManager.h"
#include "services/analytics/DotDefine.h"
#include "services/analytics/DotFactory.h"
#include "services/analytics/DotManager.h"
#include "services/platform/BasePlatform.h"
#include "ui/pages/UIPage.h"
#include "ui/pages/UIPageManager.h"

namespace quell {

namespace {

// Must match the lobby's name in the page manager: both the "is it shown" test and the home
// button's OpenPage go by it.
constexpr std::string_view kLobby = "LobbyPanel";
constexpr const char* kPackage = "com.pipforge.quellbrook.puzzle";

#if defined(_WIN32)
constexpr const char* kPlatform = "WindowsPlayer";
#elif defined(__APPLE__)
constexpr const char* kPlatform = "OSXPlayer";
#else
constexpr const char* kPlatform = "LinuxPlayer";
#endif

// The region of the player's locale ("en_US.UTF-8" gives "US"), or "" when none is set.
std::string Region() {
    // The first variable that is set and not empty decides, even if it yields no region: with
    // LC_ALL=C the result is "" and LANG is not consulted.
    for (const char* name : {"LC_ALL", "LC_MESSAGES", "LANG"}) {
        const char* value = std::getenv(name);
        if (!value || !*value) continue;
        std::string locale(value);
        const std::size_t under = locale.find('_');
        if (under == std::string::npos) return {};
        // For "en_US.UTF-8" the underscore is at 2 and the dot at 5, so 5 - 2 - 1 = 2 characters
        // are taken from index 3. Without a suffix, as in "en_US", find_first_of gives npos; the
        // length is then huge and substr cuts it at the end of the string.
        return locale.substr(under + 1, locale.find_first_of(".@", under) - under - 1);
    }
    return {};
}

}  // namespace

void SettingPanel::OnInit() {
    UIPageRelateView::OnInit();
    WireClick(this, view->Button_Close.get(), &SettingPanel::ClickButtonClose);
    WireClick(this, view->Button_Contact.get(), &SettingPanel::ClickButtonContact);
    WireClick(this, view->Button_Home.get(), &SettingPanel::ClickButtonHome);
    WireClick(this, view->Button_Restart.get(), &SettingPanel::ClickButtonRestart);
    WireClick(this, view->Button_Resume.get(), &SettingPanel::ClickButtonResume);
    WireClick(this, view->Button_Share.get(), &SettingPanel::ClickButtonShare);
    WireToggle(this, view->Toggle_Music.get(), &SettingPanel::OnToggleMusicValueChanged);
    WireToggle(this, view->Toggle_Notification.get(), &SettingPanel::OnToggleNotificationValueChanged);
    WireToggle(this, view->Toggle_Sound.get(), &SettingPanel::OnToggleSoundValueChanged);
    WireToggle(this, view->Toggle_Style.get(), &SettingPanel::OnToggleStyleValueChanged);
    WireToggle(this, view->Toggle_Vibration.get(), &SettingPanel::OnToggleVibrationValueChanged);
}

void SettingPanel::OnRefresh(const std::any& args) {
    const GameSetting& settings = GameSetting::Instance();
    // Shown without notifying: opening the page is not a switch of the player's.
    auto show = [](engine::Toggle* toggle, bool on) {
        // A switch that already matches is left alone, and its reactions are not run.
        if (!toggle || toggle->isOn() == on) return;
        toggle->SetIsOnWithoutNotify(on);
        // The reactions (pictures, colours) still follow the value.
        toggle->onValueChanged.Invoke(on);
    };
    // Each handler ignores a value its setting already has, so the reactions' notice is harmless.
    show(view->Toggle_Music.get(), settings.GetEnableMusic());
    show(view->Toggle_Sound.get(), settings.GetEnableSound());
    show(view->Toggle_Vibration.get(), settings.EnableVibration());
    show(view->Toggle_Notification.get(), settings.EnableNotification());
    show(view->Toggle_Style.get(), settings.DiceStyle());
    UIPageRelateView::OnRefresh(args);
}

// If the setting is off and the switch still on, OnRefresh invokes this with false; the comparison
// matches and no event is sent. On a player's change the setting is stored first, then the audio
// manager is told, and just switching off is reported.
void SettingPanel::OnToggleMusicValueChanged(bool on) {
    GameSetting& settings = GameSetting::Instance();
    if (settings.GetEnableMusic() == on) return;
    settings.SetEnableMusic(on);
    AudioManager::Instance().EnableMusic(on);
    if (!on) DotManager::Dot(DotDefine::offmusic);
}

void SettingPanel::OnToggleSoundValueChanged(bool on) {
    GameSetting& settings = GameSetting::Instance();
    if (settings.GetEnableSound() == on) return;
    settings.SetEnableSound(on);
    AudioManager::Instance().EnableSound(on);
    if (!on) DotManager::Dot(DotDefine::offsound);
}

void SettingPanel::OnToggleVibrationValueChanged(bool on) {
    GameSetting& settings = GameSetting::Instance();
    if (settings.EnableVibration() == on) return;
    settings.SetEnableVibration(on);
    if (!on) DotManager::Dot(DotDefine::offViber);
}

void SettingPanel::OnToggleNotificationValueChanged(bool on) {
    GameSetting& settings = GameSetting::Instance();
    if (settings.EnableNotification() == on) return;
    settings.SetEnableNotification(on);
    if (!on) DotManager::Dot(DotDefine::offnoti);
}

// Has no comparison: when OnRefresh triggers it, the value written is the one just read from
// DiceStyle().
void SettingPanel::OnToggleStyleValueChanged(bool on) {
    GameSetting::Instance().SetDiceStyle(on);
}

void SettingPanel::ClickButtonResume() {
    QLog::Log(LogTag::UI, "click resume game button!");
    DotManager::Dot(DotDefine::resumenow);
    // With the lobby shown, resuming means starting the game; over a round, closing the page is
    // enough.
    if (IsLobbyShown()) PlayLogic::Instance().StartGameMain();
    CloseSelf();
}

void SettingPanel::ClickButtonRestart() {
    QLog::Log(LogTag::UI, "click restart game button!");
    const DotManager& dots = DotManager::Instance();
    PlayLogic& play = PlayLogic::Instance();
    // The report is built and sent before the game is started or reset, so it carries the score,
    // type and start shape as they stand at the click.
    auto group = DotFactory::GetParamGroup();
    group->SetInt("CohortRound", dots.GetCohortRound())
        .SetInt("CohortDay", dots.GetAnalyseDays())
        .SetInt("CurrentScore", AchievementManager::Instance().currentScore)
        .SetInt("GameType", static_cast<int>(play.CurrentType()))
        .SetInt("StartShape", dots.gameView().startShape());
    DotManager::Dot(DotDefine::startreplay, std::move(group));
    if (IsLobbyShown()) play.StartGameMain();
    // Controller() is asked after StartGameMain, so the reset goes to the controller present at
    // that point; with none, the page just closes.
    if (BaseGameController* controller = play.Controller()) controller->SwitchResetState();
    CloseSelf();
}

void SettingPanel::ClickButtonHome() {
    if (!IsLobbyShown()) {
        UIPageManager::Instance().OpenPage(kLobby);
        PlayLogic::Instance().RemoveToLobby();
    }
    CloseSelf();
}

void SettingPanel::ClickButtonShare() {
    QLog::Log(LogTag::UI, "click share button!");
    auto position = DotFactory::GetParam();
    position->SetInt("Position", 1);
    DotManager::Dot(DotDefine::clickshare, std::move(position));
    BasePlatform::Instance().Share("", "这游戏真好玩，快来下载吧！", "");
}

void SettingPanel::ClickButtonContact() {
    const std::string region = Region();
    QLog::Log(LogTag::UI, "region name: " + region);
    QLog::Log(LogTag::UI, "region native name: " + region);
    QLog::Log(LogTag::UI, "region ISO code: " + region);
    QLog::Log(LogTag::UI, "click contact us button!");
    BasePlatform::Instance().SendMail(supportMail, kMailSubject, MailBody());
}

std::string SettingPanel::MailBody() const {
    const std::string userId = StorageManager::Instance().GetHistoryStringValue("user_id", "");
    const std::string adVersion(AdManager::Instance().AdVersion());
    const std::string region = Region();
    // Order matters: the index in this array is the placeholder's number in kMailBody. {4} gets
    // "Desktop", while {5} and {6} both get kPlatform. A new field has to be added in both places.
    const FormatArg args[] = {userId,    appVersion, kPackage,  adVersion,
                              "Desktop", kPlatform,  kPlatform, region};
    return StringUtils::Format(kMailBody, args);
}

void SettingPanel::ClickButtonClose() {
    CloseSelf();
}

void SettingPanel::CloseSelf() {
    UIPageManager::Instance().ClosePage(ID());
}

bool SettingPanel::IsLobbyShown() {
    return UIPageManager::Instance().IsPageShow(kLobby);
}

}  // namespace quell
