/*
 * Checks which controller is built for each game mode, and which number is reported for the mode
 * of the controller in play. The first two tests only build controllers and let them go; the last
 * installs its own in the shared PlayLogic, which is why the fixture empties it afterwards.
 */
#include <gtest/gtest.h>

#include <memory>
#include <type_traits>

#include "data/types/DailyData.h"
#include "game/controllers/GameControllerChain.h"
#include "game/controllers/GameControllerCollect.h"
#include "game/controllers/GameControllerCrowded.h"
#include "game/controllers/GameControllerOverMax.h"
#include "game/controllers/GameControllerShape.h"
#include "game/controllers/GameControllerTimeLimit.h"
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
        // The second call is needed because the first only moves the current controller into the
        // place of the previous one.
        logic().SetController(nullptr);
    }
    PlayLogic& logic() { return PlayLogic::Instance(); }
};

TEST_F(PlayLogicTest, EveryModeWithoutAControllerOfItsOwnPlaysTheMainGame) {
    for (GameType type : {GameType::MainGame, GameType::Mini_Rabbit, GameType::None}) {
        // The returned owner lives until the end of the full expression, so the raw pointer is
        // still valid during the cast.
        EXPECT_NE(dynamic_cast<GameControllerNormal*>(PlayLogic::GetGameController(type).get()), nullptr);
    }
}

TEST_F(PlayLogicTest, EachChallengeModeGetsItsOwnController) {
    // The sample is a typed null that is never dereferenced; it only tells the lambda which class
    // to cast to.
    const auto is = [](GameType type, auto* sample) {
        auto made = PlayLogic::GetGameController(type);
        return dynamic_cast<std::remove_pointer_t<decltype(sample)>*>(made.get()) != nullptr;
    };
    EXPECT_TRUE(is(GameType::Mini_TimeLimit, static_cast<GameControllerTimeLimit*>(nullptr)));
    EXPECT_TRUE(is(GameType::Mini_Crowded, static_cast<GameControllerCrowded*>(nullptr)));
    EXPECT_TRUE(is(GameType::Mini_Shape, static_cast<GameControllerShape*>(nullptr)));
    EXPECT_TRUE(is(GameType::Mini_Collect, static_cast<GameControllerCollect*>(nullptr)));
    EXPECT_TRUE(is(GameType::Mini_OverMax, static_cast<GameControllerOverMax*>(nullptr)));
    EXPECT_TRUE(is(GameType::Mini_Chain, static_cast<GameControllerChain*>(nullptr)));
}

TEST_F(PlayLogicTest, AnalyticsSeeOverMaxRoundsByTheirChallenge) {
    auto next = std::make_unique<testing::BoardController>();
    next->SetGameType(GameType::Mini_OverMax);
    logic().SetController(std::move(next));
    // Set after the controller is installed, so the index has to be read when the type is asked
    // for.
    DailyChallengeManager::Instance().NowOverMaxIndex = 5;
    EXPECT_EQ(logic().GetReallyCurrentGameType(), 68);

    next = std::make_unique<testing::BoardController>();
    next->SetGameType(GameType::Mini_Crowded);
    logic().SetController(std::move(next));
    // The index is still 5 here, yet the result is 2: it matters for over-max rounds and leaves a
    // crowded one alone.
    EXPECT_EQ(logic().GetReallyCurrentGameType(), 2);
}

}  // namespace
}  // namespace quell
