/*
 * Sends a finger press and release through the pointer tracker to an object carrying UIAudioTest
 * and counts the sounds played.
 */
#include <gtest/gtest.h>

#include "tests/ui/wheel/SoundScene.h"
#include "ui/look/UIAudioTest.h"

namespace quell {
namespace {

class AudioTesterTest : public testing::SoundScene {
protected:
    AudioTesterTest() : SoundScene({"click", "hammer"}) {}
};

TEST_F(AudioTesterTest, PressPlaysTheClickAndReleaseTheHammer) {
    engine::GameObject* go = Box("Tester", {540, 960});
    go->AddComponent<UIAudioTest>();
    Frame([](engine::PointerTracker& p) { p.FingerDown(0, {540, 960}); });
    EXPECT_EQ(Played("sound_click"), 1);
    // Checked between the two frames, which proves that the hammer waits for the release.
    EXPECT_EQ(Played("sound_hammer"), 0);
    Frame([](engine::PointerTracker& p) { p.FingerUp(0, {540, 960}); });
    EXPECT_EQ(Played("sound_hammer"), 1);
}

}  // namespace
}  // namespace quell
