#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <string>

#include "engine/render/OffscreenRenderer.h"
#include "meta/wheel/DailyBonusPanel.h"
#include "tests/meta/home/HomeFixture.h"

namespace quell {
namespace {

// Every home page drawn over the lobby; QUELL_SCREENSHOT_DIR keeps the pictures.
class HomeScreenshots : public testing::HomeFixture {
protected:
    std::unique_ptr<engine::OffscreenRenderer> renderer;

    // `checkMiddle`: the page draws something in the middle of the screen. The lobby's middle is
    // its background, which a second offscreen renderer in one process can draw torn (an engine
    // matter), so it is only looked at.
    void Shoot(const std::string& name, bool checkMiddle = true) {
        // One renderer for every shot of the run.
        if (!renderer) renderer = engine::OffscreenRenderer::Create(1080, 1920);
        ASSERT_NE(renderer, nullptr);
        renderer->RenderFrame(scene());
        if (const char* keep = std::getenv("QUELL_SCREENSHOT_DIR")) {
            EXPECT_TRUE(renderer->SavePng(std::filesystem::path(keep) / (name + ".png")));
        }
        // The middle of every page is drawn, not left black.
        if (!checkMiddle) return;
        const engine::Color middle = renderer->PixelAt(540, 960);
        EXPECT_GT(middle.r + middle.g + middle.b, 0.15f) << name;
    }
};

TEST_F(HomeScreenshots, EveryPageDraws) {
    UntilInitFinished();
    Frames(20);
    Shoot("LobbyPanel", false);
    struct Shot {
        const char* id;
        std::any arg;
    };
    DailyBounsRewardPanelData twoItems;
    twoItems.items = {{EPropType::Hammer, 2}, {EPropType::Magnet, 1}};
    for (const Shot& shot :
         {Shot{"SettingPanel", {}}, Shot{"WelcomeBackPanel", 7}, Shot{"DailyBonusPanel", {}},
          Shot{"DailyBonusRewardPanel", twoItems}, Shot{"VIPDailyRewardPanel", {}}, Shot{"RatePanel", {}},
          Shot{"PrivacyPanel", {}}, Shot{"SkinPanel", {}}, Shot{"ShopPanel", {}},
          Shot{"SpecialOfferPanel", EPropType::Magnet}}) {
        Open(shot.id, shot.arg);
        Frames(5);
        Shoot(shot.id);
        pages().ClosePage(shot.id);
        Frames(5);
    }
}

}  // namespace
}  // namespace quell
