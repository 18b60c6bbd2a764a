#include <gtest/gtest.h>

#include <memory>

#include "data/types/DailyData.h"
#include "game/startup/PlayLogic.h"
#include "meta/challenges/DailyChallengeManager.h"
#include "tests/game/controllers/ControllerFixture.h"

namespace quell {
namespace {

class PlayLogicTest : public testing::ControllerFixture {
protected:
    ~PlayLogicTest() override {
        // Both the current and the kept previous controller go.
        logic().SetController(nullptr);
        logic().SetController(nullptr);
    }
    PlayLogic& logic() { return PlayLogic::Instance(); }
};

TEST_F(PlayLogicTest, EveryModeWithoutAControllerOfItsOwnPlaysTheMainGame) {
    for (GameType type : {GameType::MainGame, GameType::Mini_Rabbit, GameType::None}) {
        EXPECT_NE(dynamic_cast<GameControllerNormal*>(PlayLogic::GetGameController(type).get()), nullptr);
    }
}

TEST_F(PlayLogicTest, AChallengeModeNotBuiltYetLeavesTheRoundAsItIs) {
    auto next = std::make_unique<testing::BoardController>();
    next->SetGameType(GameType::MainGame);
    BaseGameController* running = next.get();
    logic().SetController(std::move(next));

    DailyData challenge;
    challenge.gameType = static_cast<int>(GameType::Mini_Chain);
    logic().Init(&challenge);
    EXPECT_EQ(logic().Controller(), running);
    EXPECT_EQ(logic().CurrentType(), GameType::MainGame);
}

TEST_F(PlayLogicTest, AnalyticsSeeOverMaxRoundsByTheirChallenge) {
    auto next = std::make_unique<testing::BoardController>();
    next->SetGameType(GameType::Mini_OverMax);
    logic().SetController(std::move(next));
    DailyChallengeManager::Instance().NowOverMaxIndex = 5;
    EXPECT_EQ(logic().GetReallyCurrentGameType(), 68);

    next = std::make_unique<testing::BoardController>();
    next->SetGameType(GameType::Mini_Crowded);
    logic().SetController(std::move(next));
    EXPECT_EQ(logic().GetReallyCurrentGameType(), 2);
}

}  // namespace
}  // namespace quell
