/*
 * Runs the shared difficulty manager through one test, from its first creation to the moment it
 * serves the round records. The fixture clears the service held by RoundRecordServices before and
 * after the test, because it is static state that would otherwise carry over into later tests.
 * Order matters in the body: the context goes in first, then the service is installed, then an id
 * is drawn through the records side.
 */
#include <gtest/gtest.h>

#include <memory>

#include "core/singleton/MonoSingletonCreator.h"
#include "data/records/RoundRecordServices.h"
#include "game/rules/DifficultyContext.h"
#include "game/rules/DifficultyRegulationManager.h"
#include "tests/core/framework_support/AppFixture.h"

namespace quell {
namespace {

// Answers with constants and keeps no history, so the drawn id does not hang on saved user data.
class GroupTwoPlayer final : public DifficultyContext {
public:
    GameType CurrentGameType() const override { return GameType::MainGame; }
    int DiceStep() const override { return 0; }
    CombineLogic* MatchLogic() const override { return nullptr; }
    int TotalMainPlayCount() const override { return 3; }
    int GroupId() const override { return 2; }
    int TypeId() const override { return 1; }
    DiffHistory LoadDiffHistory() override { return {}; }
    void SaveDiffHistory(const DiffHistory&) override {}
};

class DifficultyServiceTest : public testing::AppFixture {
protected:
    DifficultyServiceTest() {
        MonoSingletonCreator::ResetApplicationQuit();
        RoundRecordServices::SetDifficulty(nullptr);
    }
    ~DifficultyServiceTest() override { RoundRecordServices::SetDifficulty(nullptr); }
};

TEST_F(DifficultyServiceTest, TheOneInstanceLoadsThePlansAndServesTheRoundRecords) {
    DifficultyRegulationManager* manager = DifficultyRegulationManager::Instance();
    ASSERT_NE(manager, nullptr);
    EXPECT_EQ(DifficultyRegulationManager::Instance(), manager);
    EXPECT_FALSE(manager->strategies.difficultyStrategies.empty());
    EXPECT_NE(manager->GetLifetime(40), nullptr);
    EXPECT_EQ(manager->GetLifetime(0), nullptr);

    manager->SetContext(std::make_unique<GroupTwoPlayer>());
    EXPECT_EQ(RoundRecordServices::difficulty().GetRandomLifetimeId(), 0);  // the stand-in
    DifficultyRegulationManager::InstallRoundService();
    // The same call gave 0 before InstallRoundService, so the 40 can only come from the installed
    // manager.
    EXPECT_EQ(RoundRecordServices::difficulty().GetRandomLifetimeId(), 40);
    EXPECT_EQ(manager->_lastEasyLevel, 40);
}

}  // namespace
}  // namespace quell
