/*
 * Drives the developer overlay with taps and key presses and checks what they change in the user
 * data, the ads and the achievements. The fixture creates the overlay on top of a panel round and
 * lets two frames pass before a test starts. The last test uses no fixture, because it needs the
 * state without a round.
 */
#include <gtest/gtest.h>

#include <string>

#include "data/records/GameRecorder.h"
#include "data/user/UserDataManager.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/RectTransform.h"
#include "engine/scene/Scene.h"
#include "engine/ui/Text.h"
#include "game/controllers/GameControllerNormal.h"
#include "game/startup/GameTest.h"
#include "game/startup/PlayLogic.h"
#include "meta/achievements/AchievementManager.h"
#include "services/ads/AdManager.h"
#include "tests/game/board/PanelRound.h"
#include "ui/pages/UIPageManager.h"

namespace quell::testing {
namespace {

class DevOverlayTest : public PanelRound {
protected:
    DevOverlayTest() {
        overlay = CreateDevOverlay(*app);
        Frames(2);
    }
    GameTest* test() const { return overlay->GetComponent<GameTest>(); }
    void Press(const std::string& button) {
        engine::GameObject* node = overlay->Find("Groups/" + button);
        ASSERT_NE(node, nullptr) << button;
        const auto corners = node->rectTransform()->GetWorldCorners();
        // Corners 0 and 2 lie opposite each other, so their mean is the centre of the button. The
        // marker is placed there to turn that point into a screen position for the tap, and is
        // destroyed again before the next frame.
        const glm::vec3 middle = (corners[0] + corners[2]) * 0.5f;
        engine::GameObject* marker = scene().CreateObject("Probe", overlay, true);
        marker->transform().SetPosition(middle);
        Tap(ScreenOf(marker->transform()));
        engine::DestroyImmediate(marker);
        Frames(1);
    }
    void Key(char key) {
        Frame([this, key](engine::PointerTracker&) { input.PressButton(std::string("key ") + key); });
    }

    engine::GameObject* overlay = nullptr;
};

TEST_F(DevOverlayTest, TheGroupButtonsStoreTheTestGroupAndTheKeysAct) {
    UserDataManager& user = UserDataManager::Instance();
    // The group is kept in two places, so both start at 3 and the press has to change both to 2.
    user.groupId = 3;
    UserDataManager::SetGroup(3);
    Press("G2");
    EXPECT_EQ(UserDataManager::GetGroup(), 2);
    EXPECT_EQ(user.groupId, 2);
    Press("G4");
    EXPECT_EQ(UserDataManager::GetGroup(), 4);

    Key('b');
    Frames(1);
    EXPECT_EQ(UserDataManager::GetGroup(), 3);
    EXPECT_EQ(user.groupId, 3);

    // The button flips the flag, so the test compares with the value read beforehand and does not
    // assume a starting state.
    const bool rv = AdManager::Instance().shouldRV;
    Press("RV");
    EXPECT_EQ(AdManager::Instance().shouldRV, !rv);

    const int score = AchievementManager::Instance().currentScore;
    // The key adds 1000 points only in builds without NDEBUG; in the others the score must stay as
    // it was.
    Key('q');
    Frames(1);
#ifndef NDEBUG
    EXPECT_EQ(AchievementManager::Instance().currentScore, score + 1000);
#else
    EXPECT_EQ(AchievementManager::Instance().currentScore, score);
#endif
}

TEST_F(DevOverlayTest, ThePieceCounterShowsOnlyWhileARoundRuns) {
    engine::GameObject* row = overlay->Find("Counter");
    // The step is written straight into the recorder of the running round, and the row shows it
    // one frame later.
    controller()->Recorder()->diceStep = 7;
    Frames(1);
    EXPECT_TRUE(row->activeSelf());
    EXPECT_EQ(row->GetComponentInChildren<engine::Text>(true)->text(), "7");
    EXPECT_EQ(GameTest::PieceCounterText(), "7");
}

TEST(DevOverlay, WithoutARoundThereIsNoPieceCounter) {
    // Guards the precondition: with a controller still set, the empty text below would prove
    // nothing.
    ASSERT_EQ(PlayLogic::Instance().Controller(), nullptr);
    EXPECT_EQ(GameTest::PieceCounterText(), "");
}

}  // namespace
}  // namespace quell::testing
