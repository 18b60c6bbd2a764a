#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/random/ScriptedRandom.h"
#include "data/records/GameRecorder.h"
#include "game/board/HandItem.h"
#include "game/board/SlotItem.h"
#include "game/controllers/GameControllerNormal.h"
#include "game/machine/MachineFsmController.h"
#include "meta/achievements/AchievementManager.h"
#include "tests/game/board/PanelRound.h"

namespace quell::testing {
namespace {

class UndoRoundTest : public PanelRound {
protected:
    // Every later draw is the lowest value: the dealt pieces are single 1s.
    UndoRoundTest() : lowest_(random_) {}

    // Drops the hand's single die on the slot and waits until the next piece is in the hand.
    void PlaceOn(int row, int col) {
        DragHandTo(FingerFor(Slot(row, col)->transform()->position()));
        ASSERT_EQ(At(row, col), 1);
        ASSERT_TRUE(RunUntil([&] { return machine()->IsReady() && hand()->GetHandDicesCount() == 1; }, 80));
    }

    std::vector<std::string> Board() const {
        std::vector<std::string> rows;
        for (int row = 0; row < 5; ++row) {
            std::string text;
            for (int col = 0; col < 5; ++col)
                text += At(row, col) ? static_cast<char>('0' + At(row, col)) : '.';
            rows.push_back(text);
        }
        return rows;
    }

private:
    ScriptedRandom random_;
    ScopedRandom lowest_;
};

TEST_F(UndoRoundTest, AnUndoAfterTwoDropsPutsTheBoardHandAndScoreOfThePreviousDropBack) {
    Lay({"5....", ".....", ".....", ".....", "....."});
    Deal({1});
    controller()->singleDiceCounter = 0;
    GameRecorder& recorder = *controller()->Recorder();
    // What the ready state saved, had the round started on this board.
    recorder.randomNumbers = {1};
    recorder.nextRandomNumbers = {1};
    recorder.RecordDatas();

    PlaceOn(2, 2);
    const std::vector<std::string> afterFirst = Board();
    const int scoreAfterFirst = AchievementManager::Instance().currentScore;
    const std::vector<int> handAfterFirst = recorder.randomNumbers;
    PlaceOn(4, 0);
    ASSERT_EQ(Board(), (std::vector<std::string>{"5....", ".....", "..1..", ".....", "1...."}));

    // The undo button's two steps.
    ASSERT_TRUE(controller()->ResetToRecord(2));
    controller()->OnUndoFinish();
    ASSERT_TRUE(RunUntil([&] { return machine()->IsReady() && hand()->GetHandDicesCount() == 1; }, 40));

    EXPECT_EQ(Board(), afterFirst);
    EXPECT_EQ(AchievementManager::Instance().currentScore, scoreAfterFirst);
    EXPECT_EQ(recorder.randomNumbers, handAfterFirst);
    EXPECT_EQ(controller()->GetHandDicesNumbers(), handAfterFirst);

    // The round goes on from there: the next drop lands as before.
    PlaceOn(4, 4);
    EXPECT_EQ(At(4, 0), 0);
}

}  // namespace
}  // namespace quell::testing
