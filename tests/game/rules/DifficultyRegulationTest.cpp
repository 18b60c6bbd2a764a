/*
 * Checks how the difficulty of a round is chosen and turned into piece proposals. A plan gives a
 * strategy for the current step, the strategy sets the gap between proposals and the easy or hard
 * search, and a level chosen from the player's group, a table and a saved history names the plan.
 * Tests change FakeWorld, which FakeContext reads live, then call the manager and look at its
 * state. The last test loads the authored plans and tables and checks that they fit together.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "core/random/ScriptedRandom.h"
#include "data/tables/TableRoundDifficultyDao.h"
#include "game/rules/DifficultyContext.h"
#include "game/rules/DifficultyRegulationManager.h"
#include "tests/game/rules/BoardFixture.h"

namespace quell {
namespace {

// The round, the player and the saved history as the regulation sees them.
struct FakeWorld {
    GameType gameType = GameType::MainGame;
    int diceStep = 0;
    CombineLogic* logic = nullptr;
    int playCount = 0;
    int group = 1;
    int type = 1;
    DiffHistory stored;
    int saves = 0;
};

class FakeContext final : public DifficultyContext {
public:
    // Holds a reference, so a test can change the world after the context is handed over. The
    // world has to outlive the context.
    explicit FakeContext(FakeWorld& world) : world_(world) {}
    GameType CurrentGameType() const override { return world_.gameType; }
    int DiceStep() const override { return world_.diceStep; }
    CombineLogic* MatchLogic() const override { return world_.logic; }
    int TotalMainPlayCount() const override { return world_.playCount; }
    int GroupId() const override { return world_.group; }
    int TypeId() const override { return world_.type; }
    DiffHistory LoadDiffHistory() override { return world_.stored; }
    void SaveDiffHistory(const DiffHistory& history) override {
        world_.stored = history;
        ++world_.saves;
    }

private:
    FakeWorld& world_;
};

// interval is the middle of the gap between proposals and randomness the distance to either side:
// 5 and 2 give 3 to 7 pieces, while a randomness of 0 makes the gap exact.
DifficultyStrategy Strategy(int id, bool isEasy, int interval, int randomness) {
    DifficultyStrategy strategy;
    strategy.id = id;
    strategy.isEasy = isEasy;
    strategy.interval = interval;
    strategy.randomness = randomness;
    return strategy;
}

class DifficultyRegulationTest : public testing::BoardFixture {
protected:
    DifficultyRegulationTest() {
        world.logic = &logic;
        manager.SetContext(std::make_unique<FakeContext>(world));
        // Plan 8 below runs strategy 1 over the whole cycle. Plan 9 names strategy 99, which is
        // not in this list, so a round on it has no strategy.
        manager.strategies.difficultyStrategies = {Strategy(1, true, 3, 0), Strategy(2, false, 4, 0),
                                                   Strategy(3, true, 5, 2)};
        // Easy until 10, hard from 10 to 20, and from 5 to 15 the third (a later range wins).
        manager.lifeTimes.lifeTimes = {
            {7, {{0, 10, 1}, {10, 20, 2}, {5, 15, 3}}},
            {8, {{0, 160, 1}}},
            {9, {{0, 160, 99}}},
        };
    }

    // A placement as the round controller counts it.
    void Place() {
        // This function hides BoardFixture::Place and puts no die on the board. DiceOnNum is the
        // manager's own count, which Reset clears; diceStep picks the strategy and has to rise
        // before RefreshSteps reads it.
        ++manager.DiceOnNum;
        ++world.diceStep;
        manager.RefreshSteps();
    }

    int StrategyId() const {
        const auto& strategy = manager.difficultyController->strategy;
        return strategy ? strategy->id : -1;
    }

    // Declared before manager, so the manager and the context it owns are destroyed first and the
    // context's reference stays valid.
    FakeWorld world;
    DifficultyRegulationManager manager;
};

TEST_F(DifficultyRegulationTest, TheStrategyFollowsTheStepThroughARepeatingCycle) {
    struct Case {
        int step;
        int strategy;
    };
    // Ranges include their start and exclude their end: step 14 still has strategy 3, step 15 has
    // 2 and step 20 has none. The cycle is 160 steps long, so 165 acts as 5 and 335 as 15.
    const std::vector<Case> cases = {{0, 1},  {4, 1},   {5, 3},    {10, 3},  {14, 3},  {15, 2},
                                     {19, 2}, {20, -1}, {159, -1}, {160, 1}, {165, 3}, {335, 2}};
    manager.Reset(7);
    for (const Case& c : cases) {
        world.diceStep = c.step;
        manager.RefreshSteps();
        EXPECT_EQ(StrategyId(), c.strategy) << "step " << c.step;
    }
}

TEST_F(DifficultyRegulationTest, UnknownPlansAndStrategiesLeaveTheDiceRandom) {
    Build({"2 2 .", ". . ."});
    // 0 and 12345 have no plan; 9 has one whose strategy is missing. The board has a pair with
    // room, so the lack of a proposal does not come from the board.
    for (int id : {0, 9, 12345}) {
        manager.Reset(id);
        EXPECT_EQ(StrategyId(), -1) << id;
        for (int i = 0; i < 5; ++i) {
            Place();
            manager.RefreshHandDices();
            EXPECT_FALSE(manager.HasResult()) << id;
        }
    }
}

TEST_F(DifficultyRegulationTest, OnlyTheMainShapeAndOverMaxModesPlayAPlan) {
    struct Case {
        GameType type;
        bool planned;
    };
    const std::vector<Case> cases = {{GameType::MainGame, true},      {GameType::Mini_Shape, true},
                                     {GameType::Mini_OverMax, true},  {GameType::Mini_TimeLimit, false},
                                     {GameType::Mini_Crowded, false}, {GameType::Mini_Collect, false},
                                     {GameType::Mini_Chain, false}};
    for (const Case& c : cases) {
        // The mode is set before Reset, because Reset decides whether the plan is taken up.
        world.gameType = c.type;
        manager.Reset(8);
        EXPECT_EQ(manager.difficultyController->lifeTime.has_value(), c.planned) << static_cast<int>(c.type);
    }
}

// Easy strategy 1 proposes every 3 pieces exactly; the board always has a pair with room.
TEST_F(DifficultyRegulationTest, WithoutRandomnessProposalsComeEveryIntervalFromTheLastTaken) {
    Build({"2 2 .", ". . .", ". . ."});
    manager.Reset(8);
    std::vector<int> proposedAt;
    for (int piece = 1; piece <= 9; ++piece) {
        Place();
        manager.RefreshHandDices();
        if (manager.HasResult()) {
            proposedAt.push_back(piece);
            // Taking the proposal clears it and starts the next gap at this piece: 3, then 3 + 3 =
            // 6, then 9.
            manager.Continue();
        }
    }
    EXPECT_EQ(proposedAt, (std::vector<int>{3, 6, 9}));
}

TEST_F(DifficultyRegulationTest, ARefusedProposalIsTriedAgainAtTheNextPiece) {
    Build({"2 2 .", ". . .", ". . ."});
    manager.Reset(8);
    std::vector<int> proposedAt;
    for (int piece = 1; piece <= 7; ++piece) {
        Place();
        manager.RefreshHandDices();
        if (!manager.HasResult()) continue;
        proposedAt.push_back(piece);
        // The first two proposals are refused, the third is taken.
        if (proposedAt.size() < 3) {
            // A refusal clears the proposal but starts no new gap, so another is due at piece 4
            // right after the refusal at 3. After the one taken at 5 the next would be due at 8,
            // past the end of the loop.
            manager.Reject();
        } else {
            manager.Continue();
        }
        EXPECT_FALSE(manager.HasResult());
    }
    EXPECT_EQ(proposedAt, (std::vector<int>{3, 4, 5}));
}

TEST_F(DifficultyRegulationTest, ANewRoundDropsTheProposalAndTheCount) {
    Build({"2 2 .", ". . .", ". . ."});
    manager.Reset(8);
    for (int i = 0; i < 3; ++i) Place();
    manager.RefreshHandDices();
    ASSERT_TRUE(manager.HasResult());
    // The proposal due after three pieces is still open, neither taken nor refused. Reset drops
    // it, and the gap of 3 counts again from 0.
    manager.Reset(8);
    EXPECT_FALSE(manager.HasResult());
    EXPECT_EQ(manager.DiceOnNum, 0);
    EXPECT_EQ(manager.difficultyController->nextValues, 3);
}

TEST_F(DifficultyRegulationTest, TheGapIsDrawnAroundTheInterval) {
    Build({"2 2 .", ". . ."});
    manager.strategies.difficultyStrategies = {Strategy(1, true, 5, 2)};
    // Installed before Reset, because Reset draws the first gap. The bounds are 5 - 2 = 3 and 5 +
    // 2 = 7, and the scripted 6 lies between them.
    ScriptedRandom random({6});
    ScopedRandom scope(random);
    manager.Reset(8);
    ASSERT_FALSE(random.intRequests().empty());
    EXPECT_EQ(random.intRequests().back(), (std::pair<int, int>{3, 7}));
    EXPECT_EQ(manager.difficultyController->nextValues, 6);
}

// Which search answers follows the weight draw and the strategy's kind, with the fallbacks in order.
TEST_F(DifficultyRegulationTest, TheWeightDrawChoosesOneOrTwoDiceAndEasyOrHardSearches) {
    struct Case {
        const char* name;
        std::vector<std::string> board;
        bool isEasy;
        float draw;  // in [0, low + high] = [0, 2]
        std::vector<int> numbers;
    };
    // A draw below 1 asks for one die, a draw from 1 up for two. For "2 2 . ." at 1.5 there is no
    // second value to pair, so the search falls back to one die beside the pair. With no pair at
    // all, as in "4 . 5 .", it falls back to a single die with room, here the 4.
    const std::vector<Case> cases = {
        {"easy, one die beside a pair", {"1 1 . 3 3"}, true, 0.5f, {1}},
        {"easy, two dice", {"1 1 . 3 3"}, true, 1.0f, {3, 1}},
        {"easy, two dice fall back to one beside a pair", {"2 2 . ."}, true, 1.5f, {2}},
        {"easy, one die falls back to any die", {"4 . . ."}, true, 0.0f, {4}},
        {"easy, two dice fall back to any die", {"4 . 5 ."}, true, 2.0f, {4}},
        {"easy, nothing to offer on an empty board", {". . . ."}, true, 1.5f, {}},
        {"hard, one die", {"1 1 2 3 3"}, false, 0.9f, {2}},
        {"hard, two dice", {"1 1 2 3 3"}, false, 1.0f, {2, 1}},
        {"hard on an empty board offers a zero", {". . . ."}, false, 1.0f, {0}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        graphic = GameGraphic();
        dice.clear();
        slots.clear();
        Build(c.board);
        // An interval of 0 makes a proposal due at once, so no piece has to be counted first.
        manager.strategies.difficultyStrategies = {Strategy(1, c.isEasy, 0, 0)};
        ScriptedRandom random({0, 0, 0}, {c.draw});
        ScopedRandom scope(random);
        manager.Reset(8);
        manager.RefreshHandDices();
        EXPECT_EQ(manager.HasResult(), !c.numbers.empty());
        EXPECT_EQ(*manager.Result().numbers, c.numbers);
    }
}

class DifficultyEasyLevelTest : public DifficultyRegulationTest {
protected:
    // A table of the given rows, as if loaded for the player's group.
    void UseTable(const std::string& rows) {
        manager.roundDifficultyConfigs = std::make_unique<TableRoundDifficultyDao>();
        manager.roundDifficultyConfigs->LoadData(rows);
    }
};

TEST_F(DifficultyEasyLevelTest, TheGroupAndTypeGiveTheLevel) {
    struct Case {
        int group;
        int type;
        int level;
    };
    const std::vector<Case> cases = {{1, 1, 0},  {1, 5, 0},  {2, 1, 40}, {2, 4, 40}, {3, 2, 0},
                                     {4, 1, 52}, {4, 2, 52}, {4, 3, 53}, {4, 4, 53}, {4, 5, 40}};
    world.playCount = 7;
    for (const Case& c : cases) {
        world.group = c.group;
        world.type = c.type;
        EXPECT_EQ(manager.GetRandomLifetimeId(), c.level) << c.group << "/" << c.type;
        EXPECT_EQ(manager._lastEasyLevel, c.level);
    }
    EXPECT_EQ(world.saves, static_cast<int>(cases.size()));
}

TEST_F(DifficultyEasyLevelTest, AGroupOutsideOneToFourLoadsNoTableAndPlaysLevelZero) {
    world.group = 0;
    EXPECT_EQ(manager.GetRandomLifetimeId(), 0);
    EXPECT_EQ(manager.roundDifficultyConfigs, nullptr);
    EXPECT_EQ(world.saves, 0);
}

TEST_F(DifficultyEasyLevelTest, TheTableOfTheGroupIsLoadedOnce) {
    world.group = 2;
    manager.GetRandomLifetimeId();
    ASSERT_NE(manager.roundDifficultyConfigs, nullptr);
    const auto* loaded = manager.roundDifficultyConfigs.get();
    EXPECT_EQ(manager.roundDifficultyConfigs->GetById(21)->easyLevels, (std::vector<int>{40, 24, 2}));
    manager.GetRandomLifetimeId();
    EXPECT_EQ(manager.roundDifficultyConfigs.get(), loaded);
}

// A group the fixed levels do not know reads the table: the latest row reached by the play count,
// its first level before row 20 and a drawn one from row 20 on.
TEST_F(DifficultyEasyLevelTest, AnUnknownGroupDrawsFromTheTable) {
    // Row i, counted from 0, has 100 + i as its first level and starts at play count 2 x i. Count
    // 7 reaches row 3, which starts at 6, and gives 103; 39 reaches row 19 and gives 119. Count 40
    // reaches row 20, where the scripted index 2 of {120, 7, 8} picks 8.
    std::string rows = "[";
    for (int i = 0; i < 22; ++i)
        rows += (i ? "," : "") + std::string("{\"id\":") + std::to_string(i + 1) + ",\"easyLevels\":[" +
                std::to_string(100 + i) + ",7,8],\"round\":" + std::to_string(i * 2) + "}";
    rows += "]";
    UseTable(rows);
    world.group = 9;
    ScriptedRandom random({2});
    ScopedRandom scope(random);
    struct Case {
        int playCount;
        int level;
    };
    for (const Case& c : std::vector<Case>{{0, 100}, {1, 100}, {7, 103}, {39, 119}, {40, 8}}) {
        world.playCount = c.playCount;
        EXPECT_EQ(manager.GetEasyLevel(), c.level) << c.playCount;
    }
}

TEST_F(DifficultyEasyLevelTest, LevelsOfAGroupKeepTheirDistance) {
    struct Step {
        int number;
        int playCount;
        bool accepted;
    };
    struct Case {
        const char* name;
        std::vector<Step> steps;
    };
    // A 12 taken at 3 bars its group until 3 + 6 = 9, so 24 fails at 8. A fresh history bars group
    // 3 at round 0, so 30 is refused there and taken at 1. In the last case the 0 ends the run
    // begun by the first 5; the next 5 and the 2 then make a new run of two, and 10 is refused one
    // round later.
    const std::vector<Case> cases = {
        {"group 1: six rounds apart", {{12, 3, true}, {24, 8, false}, {12, 9, true}, {24, 14, false}}},
        {"group 2: two in a row, then two rounds off",
         {{5, 3, true}, {2, 3, true}, {10, 4, false}, {5, 5, true}}},
        {"group 3: two in a row, then a round off",
         {{14, 3, true}, {29, 3, true}, {17, 4, false}, {17, 5, true}}},
        {"group 3 refuses the round it was last set to", {{30, 0, false}, {30, 1, true}}},
        {"another level breaks a run",
         {{5, 3, true}, {0, 3, true}, {5, 3, true}, {2, 3, true}, {10, 4, false}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        manager.diffHistory = DiffHistory{};
        for (const Step& step : c.steps) {
            world.playCount = step.playCount;
            EXPECT_EQ(manager.HandleMutex(step.number), step.accepted)
                << step.number << " at " << step.playCount;
        }
    }
}

TEST_F(DifficultyEasyLevelTest, ARefusedDrawIsRedrawnAndTheHistoryKept) {
    // Rows enough that the last one, at position 20, draws its level.
    std::string rows = "[";
    for (int i = 0; i < 21; ++i)
        rows += (i ? "," : "") + std::string("{\"id\":") + std::to_string(i + 1) +
                ",\"easyLevels\":[12,5],\"round\":0}";
    rows += "]";
    UseTable(rows);
    world.group = 9;
    world.playCount = 10;
    world.stored.nextDiff1Round = 20;  // 12 is refused until round 20
    // Index 0 draws 12, which is refused at round 10; index 1 draws 5, which is accepted as the
    // first of a run in its group. Refusals are counted in protectTime, and the accepted level
    // sets it back to 0.
    ScriptedRandom random({0, 1});
    ScopedRandom scope(random);
    EXPECT_EQ(manager.GetRandomLifetimeId(), 5);
    EXPECT_EQ(world.saves, 1);
    EXPECT_EQ(world.stored.protectTime, 0);
    EXPECT_EQ(world.stored.nextDiff2RoundIndex, 1);
    EXPECT_EQ(world.stored.nextDiff1Round, 20);
}

TEST_F(DifficultyEasyLevelTest, ALevelRefusedMoreThanAHundredTimesGivesLevelZero) {
    UseTable(R"([{"id": 1, "easyLevels": [12], "round": 0}])");
    world.group = 9;
    world.playCount = 10;
    world.stored.nextDiff1Round = 50;
    world.stored.protectTime = 40;  // refusals of earlier rounds count too
    // The single row yields 12 on every draw, and 12 is barred until round 50, so redrawing alone
    // would not end at round 10. The refusal count starts at 40, and once it passes 100 level 0 is
    // given and the count is cleared.
    EXPECT_EQ(manager.GetRandomLifetimeId(), 0);
    EXPECT_EQ(world.stored.protectTime, 0);
}

TEST_F(DifficultyEasyLevelTest, TheFirstRoundTakesTheLevelWithoutTheHistory) {
    UseTable(R"([{"id": 1, "easyLevels": [12], "round": 0}])");
    world.group = 9;
    world.playCount = 0;
    world.stored.nextDiff1Round = 50;
    // At play count 0 the barred round 50 does not hold 12 back, and taking 12 does not move that
    // round either.
    EXPECT_EQ(manager.GetEasyLevel(), 12);
    EXPECT_EQ(manager.diffHistory->nextDiff1Round, 50);
}

// The authored plans: the levels of groups 2 and 4 and every level of the tables have a plan over
// the whole cycle, made of strategies that exist; level 0 has none, so groups 1 and 3 play random.
TEST(DifficultyPlans, EveryLevelTheGameChoosesHasAWholePlan) {
    const DifficultyStrategies strategies = DifficultyStrategies::Load();
    const DifficultyLifeTimes plans = DifficultyLifeTimes::Load();
    ASSERT_FALSE(strategies.difficultyStrategies.empty());
    auto plan = [&](int id) -> const DifficultyLifeTime* {
        for (const auto& lifeTime : plans.lifeTimes)
            if (lifeTime.id == id) return &lifeTime;
        return nullptr;
    };
    auto strategyExists = [&](int id) {
        // A strategy that exists also needs a smallest gap of one piece or more: interval 5 with
        // randomness 2 passes with 3, while 2 with 2 would fail with 0.
        for (const auto& strategy : strategies.difficultyStrategies)
            if (strategy.id == id) return strategy.interval - strategy.randomness >= 1;
        return false;
    };
    EXPECT_EQ(plan(0), nullptr);

    std::vector<int> levels = {40, 52, 53};
    for (int group = 1; group <= 4; ++group) {
        TableRoundDifficultyDao table;
        table.LoadDataFile("Tables/RoundDifficulty" + std::to_string(group) + ".json");
        for (const auto& row : table.CacheList()) {
            // An empty list would leave no level to pick, neither the first nor a drawn one.
            ASSERT_FALSE(row->easyLevels.empty()) << group << "/" << row->id;
            // Level 0 means a round without a plan, so it is left out of the check.
            for (int level : row->easyLevels)
                if (level != 0) levels.push_back(level);
        }
    }
    for (int level : levels) {
        SCOPED_TRACE(level);
        const DifficultyLifeTime* lifeTime = plan(level);
        ASSERT_NE(lifeTime, nullptr);
        for (int step = 0; step < DifficultyController::kStepCycle; ++step) {
            int strategyId = -1;
            // The loop runs on after a hit so that a later range overrides an earlier one, as in a
            // running round. If no range covers the step, -1 remains and the check below fails.
            for (const auto& range : lifeTime->rangeTimes)
                if (range.Contains(step)) strategyId = range.strategyId;
            EXPECT_TRUE(strategyExists(strategyId)) << "step " << step;
        }
    }
}

}  // namespace
}  // namespace quell
