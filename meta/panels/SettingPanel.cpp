/*
 * Connects the settings page's switches to the stored settings, audio and analytics, and its
 * buttons to the flow of the round. Setup binds the controls by key; a refresh then writes the
 * stored values into the toggles, which can run the same handlers as a tap. Resume, restart and
 * home first ask whether the lobby is shown, and close this page as their last step.
 */
#include "meta/panels/SettingPanel.h"

#include "core/audio/AudioManager.h"
#include "data/settings/GameSetting.h"
#include "engine/ui/Toggle.h"
#include "game/controllers/BaseGameController.h"
#include "game/startup/PlayLogic.h"
#include "meta/achievements/AchievementManager.h"
#include "services/analytics/DotDefine.h"
#include "services/analytics/DotFactory.h"
#include "services/analytics/DotManager.h"
#include "services/platform/BasePlatform.h"
#include "ui/pages/UIPage.h"
#include "ui/pages/UIPageManager.h"

namespace quell {

namespace {

// Used for opening the lobby as well as for testing whether it is shown, so both mean the same
// page.
constexpr std::string_view kLobby = "LobbyPanel";

}  // namespace

void SettingPanel::OnInit() {
    StandInPanel::OnInit();
    BindClick("Button_Close", &SettingPanel::ClickButtonClose);
    BindClick("Button_Home", &SettingPanel::ClickButtonHome);
    BindClick("Button_Restart", &SettingPanel::ClickButtonRestart);
    BindClick("Button_Resume", &SettingPanel::ClickButtonResume);
    BindClick("Button_Share", &SettingPanel::ClickButtonShare);
    BindToggle("Toggle_Music", &SettingPanel::OnToggleMusicValueChanged);
    BindToggle("Toggle_Notification", &SettingPanel::OnToggleNotificationValueChanged);
    BindToggle("Toggle_Sound", &SettingPanel::OnToggleSoundValueChanged);
    BindToggle("Toggle_Style", &SettingPanel::OnToggleStyleValueChanged);
    BindToggle("Toggle_Vibration", &SettingPanel::OnToggleVibrationValueChanged);
}

void SettingPanel::OnRefresh(const std::any& args) {
    const GameSetting& settings = GameSetting::Instance();
    // Set like a tap: a handler whose setting already has the value changes nothing.
    auto set = [this](std::string_view key, bool on) {
        // A template that lacks this toggle is passed over, and the remaining switches are still
        // set.
        if (engine::Toggle* toggle = view->Toggle(key)) toggle->SetIsOn(on);
    };
    set("Toggle_Music", settings.GetEnableMusic());
    set("Toggle_Sound", settings.GetEnableSound());
    set("Toggle_Notification", settings.EnableNotification());
    set("Toggle_Vibration", settings.EnableVibration());
    set("Toggle_Style", settings.DiceStyle());
    StandInPanel::OnRefresh(args);
}

void SettingPanel::OnToggleMusicValueChanged(bool on) {
    GameSetting::Instance().SetEnableMusic(on);
    AudioManager::Instance().EnableMusic(on);
    // Only switching off is reported. The sound, vibration and notification handlers keep the same
    // rule.
    if (!on) DotManager::Dot(DotDefine::offmusic);
}

void SettingPanel::OnToggleSoundValueChanged(bool on) {
    GameSetting::Instance().SetEnableSound(on);
    AudioManager::Instance().EnableSound(on);
    if (!on) DotManager::Dot(DotDefine::offsound);
}

// Unlike music and sound, no manager is told here; the stored setting is all that changes.
void SettingPanel::OnToggleVibrationValueChanged(bool on) {
    GameSetting::Instance().SetEnableVibration(on);
    if (!on) DotManager::Dot(DotDefine::offViber);
}

void SettingPanel::OnToggleNotificationValueChanged(bool on) {
    GameSetting::Instance().SetEnableNotification(on);
    if (!on) DotManager::Dot(DotDefine::offnoti);
}

// The one switch that sends no event in either direction.
void SettingPanel::OnToggleStyleValueChanged(bool on) {
    GameSetting::Instance().SetDiceStyle(on);
}

void SettingPanel::ClickButtonResume() {
    QLog::Log(LogTag::UI, "click resume game button!");
    DotManager::Dot(DotDefine::resumenow);
    // With the lobby shown, resuming means starting the main game. Over a running round, closing
    // this page is all it takes.
    if (IsLobbyShown()) PlayLogic::Instance().StartGameMain();
    CloseSelf();
}

void SettingPanel::ClickButtonRestart() {
    QLog::Log(LogTag::UI, "click restart game button!");
    const DotManager& dots = DotManager::Instance();
    // Filled before anything restarts, so the score, mode and start shape are those of the moment
    // of the tap and not of the round that follows.
    auto group = DotFactory::GetParamGroup();
    group->SetInt("CohortRound", dots.GetCohortRound())
        .SetInt("CohortDay", dots.GetAnalyseDays())
        .SetInt("CurrentScore", AchievementManager::Instance().currentScore)
        .SetInt("GameType", static_cast<int>(CurrentGameType()))
        .SetInt("StartShape", dots.gameView().startShape());
    DotManager::Dot(DotDefine::startreplay, std::move(group));
    PlayLogic& play = PlayLogic::Instance();
    if (IsLobbyShown()) play.StartGameMain();
    // Asked for after the start above, so the reset goes to the controller in place by then. From
    // the lobby both steps run, the start and then the reset; without a controller the reset is
    // left out.
    if (BaseGameController* controller = play.Controller()) controller->SwitchResetState();
    CloseSelf();
}

void SettingPanel::ClickButtonHome() {
    // With the lobby already shown there is nowhere to go, and the button only closes this page.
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
    // The message says in Chinese that the game is great fun and invites others to download it. It
    // is a fixed literal, so it does not follow the player's language.
    BasePlatform::Instance().Share("", "这游戏真好玩，快来下载吧！", "");
}

void SettingPanel::ClickButtonClose() {
    CloseSelf();
}

bool SettingPanel::IsLobbyShown() {
    const UIPageManager& pages = UIPageManager::Instance();
    // Being open is not enough, since an open page can have isShow unset. A lobby that is open
    // with isShow false gives false here, so home opens it again and resume only closes the
    // settings.
    if (!pages.IsOpen(kLobby)) return false;
    const UIPage* lobby = pages.GetUIPage<UIPage>(kLobby);
    return lobby && lobby->isShow;
}

}  // namespace quell
