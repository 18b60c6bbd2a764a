#include <gtest/gtest.h>

#include "core/audio/AudioManager.h"
#include "engine/ui/Toggle.h"
#include "tests/meta/home/HomeFixture.h"

namespace quell {
namespace {

// The whole game as it starts: the board's vibration (the audio manager's, which a landing piece
// and a merge call) reaches the platform bridge, and the settings' switch holds it back.
class VibrationPath : public testing::HomeFixture {};

TEST_F(VibrationPath, TheBoardsVibrationReachesThePlatformWhileTheSettingsAllowIt) {
    AudioManager::Instance().Vibrate();
    EXPECT_EQ(log.Count("BasePlatform Vibrate..."), 1);

    UIPage* settings = Open("SettingPanel");
    auto* toggle = Control<engine::Toggle>(settings, "Toggle_Vibration");
    ASSERT_TRUE(toggle);
    toggle->SetIsOn(false);
    AudioManager::Instance().Vibrate();
    EXPECT_EQ(log.Count("BasePlatform Vibrate..."), 1);

    toggle->SetIsOn(true);
    AudioManager::Instance().Vibrate();
    EXPECT_EQ(log.Count("BasePlatform Vibrate..."), 2);
}

}  // namespace
}  // namespace quell
