/*
 * Follows the shared stage manager from its first stage into the next and checks which stages have
 * a state at all; those without one give null.
 */
#include <gtest/gtest.h>

#include "game/startup/GameStageManager.h"
#include "tests/support/CapturedLog.h"

namespace quell {
namespace {

TEST(GameStageManager, HasStatesForTheFourLiveStagesAndLeavesAppStartAtItsFirstUpdate) {
    testing::CapturedLog log;
    GameStageManager& stages = GameStageManager::Instance();
    for (EStageType type : {EStageType::AppStart, EStageType::Enter, EStageType::Game, EStageType::Quit})
        EXPECT_NE(stages.GetState(type), nullptr) << static_cast<int>(type);
    EXPECT_EQ(stages.GetState(EStageType::GameInit), nullptr);
    EXPECT_EQ(stages.GetState(EStageType::Loading), nullptr);

    stages.SwitchState(EStageType::AppStart);
    // One update is enough to log the message and move on. Enter does not leave by itself on the
    // second.
    stages.UpdateState(0.1f);
    EXPECT_EQ(log.Count(engine::LogLevel::Info, "【Core】App start~!~!"), 1);
    EXPECT_EQ(stages.CurrentStateType(), EStageType::Enter);
    stages.UpdateState(0.1f);
    EXPECT_EQ(stages.CurrentStateType(), EStageType::Enter);
}

}  // namespace
}  // namespace quell
