#include <gtest/gtest.h>

#include <any>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

#include "core/events/EventManager.h"
#include "core/prefs/PlayerPrefs.h"
#include "core/singleton/MonoSingletonCreator.h"
#include "engine/render/OffscreenRenderer.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "game/controllers/ItemsManager.h"
#include "game/startup/GameScene.h"
#include "meta/achievements/AchievementTipPanelData.h"
#include "meta/panels/CongratsPanelData.h"
#include "meta/panels/GameOverPanelData.h"
#include "meta/panels/GetPropPanelData.h"
#include "meta/panels/ReachScorePanelData.h"
#include "meta/panels/RevivlaPanelData.h"
#include "services/ads/AdManager.h"
#include "services/ads/AdsManager.h"
#include "services/analytics/DotManager.h"
#include "tests/core/framework_support/AppFixture.h"
#include "ui/framework/UIMono.h"
#include "ui/pages/UIPage.h"
#include "ui/pages/UIPageManager.h"

namespace quell {
namespace {

// The game as start-up builds it, with the stand-in pages opened through the page manager and the
// desktop video lasting one frame.
class StandInPanels : public testing::AppFixture {
protected:
    StandInPanels() {
        MonoSingletonCreator::ResetApplicationQuit();
        BuildGameScene(*app);
        Frames(1);
        PlayerPrefs::SetInt("privacyPanel", 1);
        AdsManager::Instance().rewardGranted = true;
        AdsManager::Instance().videoSeconds = 0.05f;
    }
    ~StandInPanels() override {
        AdsManager::Instance().rewardGranted = true;
        AdsManager::Instance().videoSeconds = 1.0f;
        scene().BroadcastQuit();
        EventManager::ClearListener();
    }

    UIPageManager& pages() { return UIPageManager::Instance(); }
    UIPage* Open(std::string_view id, std::any arg = {}) {
        UIPage* page = pages().OpenPage(id, std::move(arg));
        EXPECT_TRUE(page && page->isShow) << id;
        return page;
    }
    static std::string TextOf(UIPage* page, std::string_view key) {
        auto* text = page->uiMono->GetValueByKey<engine::Text>(key);
        return text ? text->text() : "<no " + std::string(key) + ">";
    }
    static void Click(UIPage* page, std::string_view key) {
        auto* button = page->uiMono->GetValueByKey<engine::Button>(key);
        ASSERT_TRUE(button) << key;
        button->onClick.Invoke();
    }
    static bool Shown(UIPage* page, std::string_view key) {
        auto* button = page->uiMono->GetValueByKey<engine::Button>(key);
        return button && button->gameObject().activeSelf();
    }
};

TEST_F(StandInPanels, RevivalCallsBackTheChoiceOnce) {
    std::vector<std::string> calls;
    auto data = [&calls](int heart, int extra) {
        return RevivlaPanelData(
            heart, 12345, [&calls] { calls.push_back("revival"); }, [&calls] { calls.push_back("giveup"); },
            extra);
    };
    UIPage* page = Open("RevivalPanel", data(1, 0));
    EXPECT_EQ(TextOf(page, "Text_Score"), "12,345");
    EXPECT_EQ(TextOf(page, "Text_Clock"), "5");
    EXPECT_FALSE(Shown(page, "Button_GiveUp"));
    Frames(31);  // three seconds counted
    EXPECT_EQ(TextOf(page, "Text_Clock"), "2");
    EXPECT_TRUE(Shown(page, "Button_GiveUp"));
    Frames(30);
    EXPECT_EQ(TextOf(page, "Text_Clock"), "0");
    EXPECT_TRUE(page->isShow) << "the clock never gives up by itself";

    AdsManager::Instance().rewardGranted = false;
    Click(page, "Button_Confirm");
    EXPECT_EQ(AdManager::Instance().rvType, ERVType::Retrieve);
    Frames(5);
    EXPECT_TRUE(calls.empty());
    EXPECT_TRUE(page->isShow) << "a video closed early leaves the page open";

    AdsManager::Instance().rewardGranted = true;
    Click(page, "Button_Confirm");
    Frames(5);
    EXPECT_EQ(calls, (std::vector<std::string>{"revival"}));
    EXPECT_FALSE(page->isShow);

    page = Open("RevivalPanel", data(0, 1));
    Click(page, "Button_Confirm");
    EXPECT_EQ(AdManager::Instance().rvType, ERVType::ExtraRevive);
    Frames(5);
    page = Open("RevivalPanel", data(1, 0));
    Click(page, "Button_GiveUp");
    Click(page, "Button_GiveUp");
    EXPECT_EQ(calls, (std::vector<std::string>{"revival", "revival", "giveup"}));
    EXPECT_FALSE(page->isShow);
}

TEST_F(StandInPanels, GameOverCountsTheGoalsAndOpensTheChallengesOnlyWhenUnlocked) {
    struct Case {
        int goals;
        const char* info;
    };
    for (Case c : {Case{0, "You've reached 0 score goal!"}, Case{1, "You've reached 1 score goal!"},
                   Case{2, "You've reached 2 score goals!"}}) {
        GameOverPanelData data;
        data.reachScoreCount = c.goals;
        EXPECT_EQ(TextOf(Open("GameOverPanel", data), "Text_Info"), c.info);
    }

    std::vector<std::string> calls;
    GameOverPanelData data;
    data.score = 2400;
    data.HighestScore = 9000;
    data.onComform = [&calls] { calls.push_back("new game"); };
    data.onChallenge = [&calls] { calls.push_back("challenges"); };
    DotManager::Instance().SetUnlockChallenge(false);
    UIPage* page = Open("GameOverPanel", data);
    EXPECT_EQ(TextOf(page, "Text_TopScore"), "TOP: 9,000");
    Click(page, "Button_Challenge");
    EXPECT_TRUE(calls.empty()) << "locked";
    EXPECT_TRUE(page->isShow);
    Click(page, "Button_NewGame");
    EXPECT_EQ(calls, (std::vector<std::string>{"new game"}));
    EXPECT_FALSE(page->isShow);

    DotManager::Instance().SetUnlockChallenge(true);
    page = Open("GameOverPanel", data);
    Click(page, "Button_Challenge");
    EXPECT_EQ(calls, (std::vector<std::string>{"new game", "challenges"}));
    EXPECT_FALSE(page->isShow);
}

TEST_F(StandInPanels, TheBoosterOfferGrantsOnlyForAWatchedVideo) {
    ItemsManager& items = ItemsManager::Instance();
    for (EPropType kind : {EPropType::Hammer, EPropType::NextDice}) {
        const int before = items.GetCount(kind);
        UIPage* page = Open("GetPropPanel", GetPropPanelData{kind, "game"});
        AdsManager::Instance().rewardGranted = false;
        Click(page, "Button_Confirm");
        Frames(5);
        EXPECT_EQ(items.GetCount(kind), before);
        EXPECT_TRUE(page->isShow);

        AdsManager::Instance().rewardGranted = true;
        Click(page, "Button_Confirm");
        Frames(5);
        EXPECT_EQ(items.GetCount(kind), before + (kind == EPropType::NextDice ? 3 : 2));
        EXPECT_FALSE(page->isShow);
        EXPECT_EQ(TextOf(page, "TxtButton"), kind == EPropType::NextDice ? "GET X3" : "GET X2");
    }
}

TEST_F(StandInPanels, NoticesCloseThemselvesAndTheReachedScoreCallsBack) {
    int closes = 0;
    UIPage* reach = Open("ReachScorePanel", ReachScorePanelData{3000, [&closes] { ++closes; }});
    EXPECT_EQ(TextOf(reach, "Text"), "3,000");
    UIPage* extra = Open("ExtraRevivePanel", 7500);
    UIPage* next = Open("NextScorePanel", 4500);
    UIPage* record = Open("NewRecordPanel", 12000);
    EXPECT_EQ(TextOf(record, "Text_Info"), "12000");
    Frames(21);
    EXPECT_FALSE(reach->isShow);
    EXPECT_FALSE(next->isShow);
    EXPECT_TRUE(record->isShow);
    EXPECT_TRUE(extra->isShow);
    EXPECT_EQ(closes, 1);
    Frames(15);
    EXPECT_FALSE(record->isShow);
    EXPECT_FALSE(extra->isShow);

    reach = Open("ReachScorePanel", 1500);
    Frames(21);
    EXPECT_FALSE(reach->isShow);
    EXPECT_EQ(closes, 1) << "an int argument has no callback";
}

TEST_F(StandInPanels, TheRewardBoxGivesItsBoosterAndHandsTheRoundBack) {
    int closes = 0;
    auto* page = Open("CongratsPanel", CongratsPanelData{[&closes] { ++closes; }});
    ItemsManager& items = ItemsManager::Instance();
    int before = 0;
    for (EPropType kind : {EPropType::Undo, EPropType::Hammer, EPropType::Magnet})
        before += items.GetCount(kind);
    Click(page, "Button_Collect");
    int after = 0;
    for (EPropType kind : {EPropType::Undo, EPropType::Hammer, EPropType::Magnet})
        after += items.GetCount(kind);
    EXPECT_EQ(after, before + 1);
    EXPECT_FALSE(page->isShow);
    EXPECT_EQ(closes, 1);

    Open("CongratsPanel");
    pages().ClosePage("CongratsPanel");
    EXPECT_EQ(closes, 1) << "no argument, no callback";
}

TEST_F(StandInPanels, RateConfirmKeepsThePageOpenAndCountsTheShowing) {
    const int shown = DotManager::Instance().ShowRatePanelCount();
    UIPage* page = Open("RatePanel");
    EXPECT_EQ(DotManager::Instance().ShowRatePanelCount(), shown + 1);
    Click(page, "Button_Confirm");
    EXPECT_TRUE(page->isShow);
    Click(page, "Button_Close");
    EXPECT_FALSE(page->isShow);
}

TEST_F(StandInPanels, EveryStandInOpensFromThePageTable) {
    for (const char* id :
         {"RevivalPanel", "ExtraRevivePanel", "GameOverPanel", "GetPropPanel", "NewRecordPanel",
          "NextScorePanel", "ReachScorePanel", "AchievedScorePanel", "AchievementTipPanel", "CongratsPanel",
          "RatePanel", "ChallengesPanel", "SettingPanel", "RvWarnPanel"})
        Open(id);
    Open("AchievedScorePanel", 1500);
    Open("AchievementTipPanel", AchievementTipPanelData{AchievementType::Merge6, 2});
    for (const auto& [level, line] : log.lines)
        EXPECT_FALSE(level == engine::LogLevel::Error && line.find("Stand-in page") != std::string::npos)
            << line;
}

// The stand-ins are drawn on their layers over the lobby; QUELL_SCREENSHOT_DIR keeps the pictures.
TEST_F(StandInPanels, DrawAsPanelsOverTheLobby) {
    const char* keep = std::getenv("QUELL_SCREENSHOT_DIR");
    for (const char* id : {"GameOverPanel", "SettingPanel", "RevivalPanel", "NextScorePanel"}) {
        UIPage* page = id == std::string("RevivalPanel")
                           ? Open(id, RevivlaPanelData(1, 4500, {}, {}, 1))
                           : (id == std::string("NextScorePanel") ? Open(id, 3000) : Open(id));
        Frames(5);
        auto renderer = engine::OffscreenRenderer::Create(1080, 1920);
        ASSERT_NE(renderer, nullptr);
        renderer->RenderFrame(scene());
        if (keep) {
            EXPECT_TRUE(renderer->SavePng(std::filesystem::path(keep) / (std::string(id) + ".png")));
        }
        // Inside the panel it is light, where the lobby behind it is dark (y counts from the bottom).
        const engine::Color middle = renderer->PixelAt(130, id == std::string("NextScorePanel") ? 1260 : 960);
        EXPECT_GT(middle.r + middle.g + middle.b, 1.5f) << id;
        pages().ClosePage(id);
        Frames(5);
        EXPECT_FALSE(page->isShow);
    }
}

}  // namespace
}  // namespace quell
