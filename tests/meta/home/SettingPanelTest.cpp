/*
 * Works the settings page as a player would and checks what each control changes outside it: saved
 * values, sound and vibration, analytics events, the running round and the addresses handed to the
 * platform. Toggles are flipped through their own state change, so the page's listeners and the
 * visible switch react together. The same Resume and Home buttons are tried from the lobby and
 * during a round, since their effect depends on whether one is running.
 */
#include <gtest/gtest.h>

#include "core/audio/AudioManager.h"
#include "data/settings/GameSetting.h"
#include "data/storage/StorageManager.h"
#include "game/controllers/BaseGameController.h"
#include "game/startup/PlayLogic.h"
#include "meta/settings/SettingPanel.h"
#include "services/platform/BasePlatform.h"
#include "tests/meta/home/HomeFixture.h"

namespace quell {
namespace {

class Settings : public testing::HomeFixture {
protected:
    // Taps a switch, as the player would.
    void Tap(UIPage* page, std::string_view key) {
        // A failed assertion in a helper ends the helper, not the test that called it; the toggle
        // is then left as it was.
        auto* toggle = Control<engine::Toggle>(page, key);
        ASSERT_TRUE(toggle) << key;
        toggle->SetIsOn(!toggle->isOn());
    }
    // Reads the visible part of the switch rather than its state. A missing toggle or child counts
    // as off.
    static bool SwitchShowsOn(UIPage* page, std::string_view key) {
        auto* toggle = Control<engine::Toggle>(page, key);
        engine::Transform* on = toggle ? toggle->gameObject().transform().Find("Switch/On") : nullptr;
        return on && on->gameObject().activeSelf();
    }
};

TEST_F(Settings, SwitchesAreSavedTakeEffectAndReportOnlyWhenTurnedOff) {
    UIPage* page = Open("SettingPanel");
    Frames(1);
    struct Switch {
        const char* key;
        const char* saved;
        const char* offEvent;
    };
    // Each switch goes off and on again, so all four are on once more when the loop ends and the
    // steps below can start from there.
    for (Switch s : {Switch{"Toggle_Music", "music_enable", "offmusic"},
                     Switch{"Toggle_Sound", "sound_enable", "offsound"},
                     Switch{"Toggle_Vibration", "vibration_enable", "offViber"},
                     Switch{"Toggle_Notification", "notification_enable", "offnoti"}}) {
        EXPECT_TRUE(Control<engine::Toggle>(page, s.key)->isOn()) << s.key << " starts on";
        EXPECT_TRUE(SwitchShowsOn(page, s.key)) << s.key;
        Tap(page, s.key);
        // The fallback is the opposite of the expected value, here and after the second tap, so a
        // setting that was never saved fails the check.
        EXPECT_FALSE(StorageManager::Instance().GetGameSettingBoolValue(s.saved, true)) << s.saved;
        EXPECT_FALSE(SwitchShowsOn(page, s.key)) << "the template's reaction follows " << s.key;
        EXPECT_EQ(EventCount(s.offEvent), 1) << s.offEvent;
        Tap(page, s.key);
        EXPECT_TRUE(StorageManager::Instance().GetGameSettingBoolValue(s.saved, false)) << s.saved;
        EXPECT_EQ(EventCount(s.offEvent), 1) << "turning " << s.key << " on reports nothing";
    }
    Tap(page, "Toggle_Music");
    Tap(page, "Toggle_Sound");
    Tap(page, "Toggle_Vibration");
    EXPECT_FALSE(AudioManager::Instance().EnableMusic());
    EXPECT_FALSE(AudioManager::Instance().EnableSound());
    AudioManager::Instance().Vibrate();
    EXPECT_EQ(vibration->vibrations, 0) << "vibration off";
    // The count went unchanged at 0 while the switch was off, so reaching 1 shows that the earlier
    // request was dropped and not merely put off.
    Tap(page, "Toggle_Vibration");
    AudioManager::Instance().Vibrate();
    EXPECT_EQ(vibration->vibrations, 1) << "the platform vibrates";

    // Reopened, the page shows what is saved, and showing it changes and reports nothing.
    pages().ClosePage("SettingPanel");
    // Taken before the page reopens: filling the toggles from the saved values must not pass for a
    // player's tap and add an event.
    const int before = static_cast<int>(Events().size());
    page = Open("SettingPanel");
    EXPECT_FALSE(Control<engine::Toggle>(page, "Toggle_Music")->isOn());
    EXPECT_FALSE(SwitchShowsOn(page, "Toggle_Music"));
    EXPECT_EQ(static_cast<int>(Events().size()), before);
}

TEST_F(Settings, TheDiceStyleSwitchAnnouncesOnlyAChange) {
    UIPage* page = Open("SettingPanel");
    Tap(page, "Toggle_Style");
    EXPECT_TRUE(GameSetting::Instance().DiceStyle());
    EXPECT_EQ(EventCount("clicknumber"), 1);
    // The style is already true after the tap, so setting it again must stay silent; the count of
    // clicknumber remains 1.
    GameSetting::Instance().SetDiceStyle(true);
    EXPECT_EQ(EventCount("clicknumber"), 1);
    Tap(page, "Toggle_Style");
    EXPECT_EQ(EventCount("clickdice"), 1);
}

// With no round running, Home has nothing to leave and just uncovers the lobby, while Resume has
// nothing to go back to and starts a round.
TEST_F(Settings, FromTheLobbyResumeAndRestartStartARoundAndHomeOnlyCloses) {
    UIPage* page = Open("SettingPanel");
    Click(page, "Button_Home");
    EXPECT_FALSE(page->isShow);
    EXPECT_TRUE(IsShown("LobbyPanel"));
    EXPECT_FALSE(IsShown("MachinePanelX"));

    page = Open("SettingPanel");
    Click(page, "Button_Resume");
    EXPECT_FALSE(page->isShow);
    EXPECT_TRUE(IsShown("MachinePanelX"));
    EXPECT_EQ(EventCount("resumenow"), 1);
}

TEST_F(Settings, DuringARoundResumeOnlyClosesAndHomeLeavesTheRound) {
    Click(Page("LobbyPanel"), "Button_Play");
    Frames(5);
    ASSERT_TRUE(IsShown("MachinePanelX"));
    // Remembered before the page opens, so that comparing the pointer afterwards tells a continued
    // round from a restarted one.
    const BaseGameController* round = PlayLogic::Instance().Controller();
    UIPage* page = Open("SettingPanel");
    Click(page, "Button_Resume");
    EXPECT_FALSE(page->isShow);
    EXPECT_EQ(PlayLogic::Instance().Controller(), round) << "the same round goes on";
    EXPECT_TRUE(IsShown("MachinePanelX"));

    page = Open("SettingPanel");
    Click(page, "Button_Home");
    EXPECT_FALSE(page->isShow);
    EXPECT_TRUE(IsShown("LobbyPanel"));
    EXPECT_FALSE(IsShown("MachinePanelX"));
}

TEST_F(Settings, ContactAndShareGoToThePlatform) {
    UIPage* page = Open("SettingPanel");
    auto* settings = dynamic_cast<SettingPanel*>(page);
    ASSERT_TRUE(settings);
    const std::string body = settings->MailBody();
    // rfind with position 0 looks at the very beginning only, so a result of 0 means that the text
    // starts with this string.
    EXPECT_EQ(
        body.rfind(
            "My suggestion/feedback is:\n\n***please don't delete the information below.****\n\nUserId:", 0),
        0u);
    EXPECT_NE(body.find("\nPackageName:com.pipforge.quellbrook.puzzle\n"), std::string::npos);
    EXPECT_NE(body.find("\n\n***Please don't delete the information above***"), std::string::npos);
    // A brace left in the body would be a placeholder that got no value.
    EXPECT_EQ(body.find("{"), std::string::npos) << "every place filled";
    Click(page, "Button_Contact");
    ASSERT_EQ(addresses->opened.size(), 1u);
    // The address is built from the page's own supportMail, so the check follows that field. The
    // mail is the first address opened, and sharing below adds the second.
    EXPECT_EQ(addresses->opened.back().rfind("mailto:" + settings->supportMail + "?subject=", 0), 0u)
        << "a feedback mail";
    Click(page, "Button_Share");
    EXPECT_EQ(addresses->opened.size(), 2u) << "the share text";
    EXPECT_EQ(EventCount("clickshare"), 1);
    EXPECT_TRUE(page->isShow);
}

}  // namespace
}  // namespace quell
