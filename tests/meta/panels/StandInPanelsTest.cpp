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
    // Uses EXPECT, not ASSERT, so a page that fails to open is reported with its id and the
    // remaining ids are still tried. The returned pointer can therefore be null.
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

TEST_F(StandInPanels, EveryStandInOpensFromThePageTable) {
    for (const char* id : {"RevivalPanel", "ExtraRevivePanel", "GameOverPanel", "GetPropPanel",
                           "NewRecordPanel", "NextScorePanel", "ReachScorePanel", "AchievedScorePanel",
                           "AchievementTipPanel", "CongratsPanel", "ChallengesPanel", "RvWarnPanel"})
        Open(id);
    // These two open a second time, now with a payload. std::any keeps the exact type: 1500
    // travels as an int, and an any_cast to another number type would not match.
    Open("AchievedScorePanel", 1500);
    Open("AchievementTipPanel", AchievementTipPanelData{AchievementType::Merge6, 2});
    // Errors with other text do not fail the test; a line must both be at Error level and contain
    // the quoted words.
    for (const auto& [level, line] : log.lines)
        EXPECT_FALSE(level == engine::LogLevel::Error && line.find("Stand-in page") != std::string::npos)
            << line;
}

}  // namespace
}  // namespace quell
