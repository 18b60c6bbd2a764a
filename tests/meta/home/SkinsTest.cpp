/*
 * Checks the choice of skins and the background that follows it. The skin page holds the choice in
 * its toggles and hands it to the settings, storage and analytics on closing, while the background
 * page listens to events and fades between its lobby and game pictures. Frames are stepped where a
 * fade or a toggle's visible mark has to catch up.
 */
#include <gtest/gtest.h>

#include <string>

#include "core/events/EventManager.h"
#include "data/settings/GameSetting.h"
#include "data/storage/StorageManager.h"
#include "engine/resources/Sprite.h"
#include "engine/ui/Image.h"
#include "meta/skins/BGPanel.h"
#include "meta/skins/SkinPanel.h"
#include "tests/meta/home/HomeFixture.h"

namespace quell {
namespace {

class Skins : public testing::HomeFixture {
protected:
    // Gives null if the page opened is of another type.
    SkinPanel* OpenSkins() { return dynamic_cast<SkinPanel*>(Open("SkinPanel")); }
    BGPanel* Background() { return Page<BGPanel>("BGPanel"); }
    bool GameShown() { return Background()->view->GO_GameBG->activeSelf(); }
    bool LobbyShown() { return Background()->view->GO_LobbyBG->activeSelf(); }
};

TEST_F(Skins, TheChoiceIsAppliedOnCloseAndReportedOnlyWhenItChanges) {
    SkinPanel* page = OpenSkins();
    ASSERT_EQ(page->diceToggles().size(), 3u);
    ASSERT_EQ(page->backgroundToggles().size(), 3u);
    EXPECT_TRUE(page->diceToggles()[0]->isOn());
    Click(page, "Button_Close");
    EXPECT_TRUE(IsShown("LobbyPanel"));
    EXPECT_EQ(EventCount("classicdice"), 0) << "nothing changed, nothing reported";
    EXPECT_EQ(EventCount("useclassic"), 0);

    page = OpenSkins();
    // Toggles count from 0 and skin ids from 1: the third dice toggle stores 3, the second
    // background toggle stores 2.
    page->diceToggles()[2]->SetIsOn(true);
    page->backgroundToggles()[1]->SetIsOn(true);
    EXPECT_FALSE(page->diceToggles()[0]->isOn()) << "one per group";
    EXPECT_EQ(GameSetting::Instance().DiceSkinId(), 1) << "not before the page is left";
    Click(page, "Button_Close");
    EXPECT_EQ(GameSetting::Instance().DiceSkinId(), 3);
    EXPECT_EQ(GameSetting::Instance().BackgroundSkinId(), 2);
    // The fallback of 1 differs from the chosen 3, so a value that was not stored cannot pass.
    EXPECT_EQ(StorageManager::Instance().GetGameSettingIntValue("dice_skin_id", 1), 3)
        << "kept for the next start";
    EXPECT_EQ(StorageManager::Instance().GetGameSettingIntValue("bg_skin_id", 1), 2);
    EXPECT_EQ(EventCount("woodydice"), 1);
    EXPECT_EQ(EventCount("useChocolate"), 1);
    EXPECT_EQ(Background()->view->Image_GameBG->sprite()->name(), "bg2");

    page = OpenSkins();
    Frames(1);
    EXPECT_TRUE(page->diceToggles()[2]->isOn());
    EXPECT_TRUE(page->diceToggles()[2]->gameObject().transform().Find("Selected")->gameObject().activeSelf())
        << "the template's reaction marks the chosen skin";
    Click(page, "Button_Close");
    // Closing with the choice untouched adds no second event.
    EXPECT_EQ(EventCount("woodydice"), 1);
}

TEST_F(Skins, ASkinWithoutAPictureLeavesTheGameBackgroundEmpty) {
    // A skin with a picture comes first, so the null below shows that the old picture was removed
    // rather than never set.
    EventManager::TriggerEvent("ON_BACKGROUND_SKIN_CHANGED", 3);
    EXPECT_EQ(Background()->view->Image_GameBG->sprite()->name(), "bg3");
    EventManager::TriggerEvent("ON_BACKGROUND_SKIN_CHANGED", 9);
    EXPECT_EQ(Background()->view->Image_GameBG->sprite(), nullptr);
}

TEST_F(Skins, TheBackgroundsCrossFadeAndNeverHideBothWhenTheLobbyAndARoundFollowClosely) {
    EXPECT_TRUE(LobbyShown());
    EXPECT_FALSE(GameShown());
    EventManager::TriggerEvent("ON_ENTER_GAME");
    EXPECT_TRUE(GameShown());
    Frames(3);
    EXPECT_FALSE(LobbyShown()) << "hidden once the game background has faded in";
    EXPECT_EQ(Background()->sceneId, BGPanel::ESceneId::MainGame);

    // Back to the lobby and into a round again within the fade.
    EventManager::TriggerEvent("ON_ENTER_LOBBY");
    // One frame is too few for the fade to end, so the next event interrupts it. A leftover step
    // of the first fade must not hide the picture that the second one needs.
    Frames(1);
    EventManager::TriggerEvent("ON_ENTER_GAME");
    for (int i = 0; i < 6; ++i) {
        EXPECT_TRUE(LobbyShown() || GameShown()) << "frame " << i;
        Frames(1);
    }
    EXPECT_TRUE(GameShown());
    EXPECT_FALSE(LobbyShown());
    // An interrupted fade must still end fully opaque.
    EXPECT_EQ(Background()->view->Image_GameBG->color().a, 1.0f);

    EventManager::TriggerEvent("ON_ENTER_LOBBY");
    EventManager::TriggerEvent("ON_ENTER_LOBBY");
    Frames(4);
    EXPECT_TRUE(LobbyShown());
    EXPECT_FALSE(GameShown()) << "a second lobby notice fades nothing";
}

}  // namespace
}  // namespace quell
