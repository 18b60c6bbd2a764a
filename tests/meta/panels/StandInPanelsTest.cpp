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
#include "services/analytics/DotManager.h"
#include "tests/core/framework_support/AppFixture.h"
#include "ui/framework/UIMono.h"
#include "ui/pages/UIPage.h"
#include "ui/pages/UIPageManager.h"

namespace quell {
namespace {

// The game as start-up builds it, with the stand-in pages opened through the page manager.
class StandInPanels : public testing::AppFixture {
protected:
    StandInPanels() {
        MonoSingletonCreator::ResetApplicationQuit();
        BuildGameScene(*app);
        Frames(1);
        PlayerPrefs::SetInt("privacyPanel", 1);
    }
    ~StandInPanels() override {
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
    for (const char* id : {"SettingPanel", "RatePanel"}) {
        UIPage* page = Open(id);
        Frames(5);
        auto renderer = engine::OffscreenRenderer::Create(1080, 1920);
        ASSERT_NE(renderer, nullptr);
        renderer->RenderFrame(scene());
        if (keep) {
            EXPECT_TRUE(renderer->SavePng(std::filesystem::path(keep) / (std::string(id) + ".png")));
        }
        // Inside the panel it is light, where the lobby behind it is dark (y counts from the bottom).
        const engine::Color middle = renderer->PixelAt(130, 960);
        EXPECT_GT(middle.r + middle.g + middle.b, 1.5f) << id;
        pages().ClosePage(id);
        Frames(5);
        EXPECT_FALSE(page->isShow);
    }
}

}  // namespace
}  // namespace quell
