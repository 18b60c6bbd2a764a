/*
 * Runs GameRecorder and its mode controllers against the fake board and services, with round
 * storage underneath. Most tests play moves through Move, which sets the board, hands and score
 * and then records a snapshot, and go back with ResetToRecord: 1 asks for the newest snapshot, as
 * on a resume, and 2 for the one before it, as on an undo. Leaving a block and calling Restart
 * stands for a new run, which has only the stored record to go by. The services and the shape id
 * are static state, so the fixture sets them up and clears them around each test.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "data/records/GameRecorder.h"
#include "data/records/RecordControllerChain.h"
#include "data/records/RecordControllerCollect.h"
#include "data/records/RecordControllerCrowded.h"
#include "data/records/RecordControllerShape.h"
#include "data/records/RoundRecordServices.h"
#include "tests/data/records/RoundRecordFakes.h"
#include "tests/data/storage/StorageFixture.h"

namespace quell {
namespace {

using testing::FakeRoundBoard;

// frozen comes before the seal, so a sealed dice that is not frozen has to spell out false.
DiceData Dice(int number, int row, int col, bool frozen = false, SealType seal = SealType::None) {
    return DiceData{number, row, col, frozen, seal};
}

// Gives the board to expect in modes that drop seals on a resume. The list is taken by value, so
// the caller's own keeps its seals for other checks.
std::vector<DiceData> WithoutSeals(std::vector<DiceData> dices) {
    for (DiceData& dice : dices) dice.sealType = SealType::None;
    return dices;
}

class RoundRecordTest : public testing::StorageFixture {
protected:
    // The services are static and get pointers to this fixture's fields, so the destructor has to
    // set them back to null before those fields are destroyed. Otherwise they would still point at
    // dead objects when the next test begins.
    RoundRecordTest() {
        RoundRecordServices::SetAchievements(&achievements);
        RoundRecordServices::SetDailyChallenges(&daily);
        RoundRecordServices::SetDifficulty(&difficulty);
    }
    ~RoundRecordTest() override {
        RoundRecordServices::SetAchievements(nullptr);
        RoundRecordServices::SetDailyChallenges(nullptr);
        RoundRecordServices::SetDifficulty(nullptr);
        // The id is static too and would otherwise carry over into the next test's shape key.
        RecordControllerShape::s_ShapeId = -1;
    }

    // A settled move: the board, the hands and the score as the move left them, then the snapshot.
    void Move(GameRecorder& recorder, FakeRoundBoard& board, std::vector<DiceData> dices, int score,
              std::vector<int> hand = {1, 2}, std::vector<int> next = {3}, int nextScore = 100) {
        // RecordDatas takes no arguments and finds its values on the board, the recorder and the
        // achievements, so all of them have to be in place before it is called.
        board.dices = std::move(dices);
        recorder.randomNumbers = std::move(hand);
        recorder.nextRandomNumbers = std::move(next);
        achievements.score = score;
        achievements.next = nextScore;
        recorder.RecordDatas();
    }

    // Looks at the stored text and not at the recorder's objects, so a check on it proves that the
    // data reached storage under that key.
    nlohmann::json Stored(const std::string& key) {
        return nlohmann::json::parse(storage().GetRoundStringValue(key));
    }

    int ReadErrors() const {
        int count = 0;
        // rfind from position 0 can match only at the start of the line, so a message that merely
        // contains the prefix further on is not counted. Each true comparison adds 1.
        for (const auto& [level, line] : log.lines) count += line.rfind("Read Error : ", 0) == 0;
        return count;
    }

    testing::FakeAchievements achievements;
    testing::FakeDailyChallenges daily;
    testing::FakeDifficulty difficulty;
};

TEST_F(RoundRecordTest, EveryModeHasItsKeyAndItsRevivals) {
    // The shape mode's key ends in this static id, so 3 gives roundshape_3. It is set before a
    // recorder is asked for its key.
    RecordControllerShape::s_ShapeId = 3;
    const struct {
        GameType type;
        const char* key;
        int revivals;
    } modes[] = {{GameType::MainGame, "round", 2},
                 {GameType::Mini_TimeLimit, "roundlimit", 0},
                 {GameType::Mini_Crowded, "roundcrowded", 1},
                 {GameType::Mini_Shape, "roundshape_3", 2},
                 {GameType::Mini_Collect, "roundcollect", 2},
                 {GameType::Mini_OverMax, "roundover_max", 0},
                 {GameType::Mini_Chain, "roundchain", 2},
                 {GameType::Mini_Rabbit, "", 0},
                 {GameType::None, "", 0}};
    for (const auto& mode : modes) {
        FakeRoundBoard board(mode.type);
        GameRecorder recorder(board);
        EXPECT_EQ(recorder.RecordFileName(), mode.key);
        EXPECT_EQ(recorder.revivalCount, mode.revivals) << mode.key;
        // Mini_Rabbit and None are not recorded: recordController() is null there, so code that
        // can meet these modes has to check it before use.
        EXPECT_EQ(recorder.recordController() != nullptr,
                  mode.type != GameType::Mini_Rabbit && mode.type != GameType::None);
    }
}

// One mode whose round can be picked up again after a restart. The name becomes the test's suffix,
// so it has to be unique and made of letters, digits or underscores, as gtest demands.
struct ResumableMode {
    const char* name;
    GameType type;
    const char* key;
    // False where a resumed board comes back with its seals set to None, as in the crowded and
    // shape modes.
    bool keepsSeals;
};

class RoundRecordModes : public RoundRecordTest, public ::testing::WithParamInterface<ResumableMode> {
protected:
    // Runs after the base constructor and before the test body makes its recorder, so the shape
    // instance finds its key; the base destructor resets the id.
    RoundRecordModes() { RecordControllerShape::s_ShapeId = 3; }
};

// Time limit is left out because a restart never resumes it; its own test further down covers
// that.
INSTANTIATE_TEST_SUITE_P(
    AllButTimeLimit, RoundRecordModes,
    ::testing::Values(ResumableMode{"Main", GameType::MainGame, "round", true},
                      ResumableMode{"Crowded", GameType::Mini_Crowded, "roundcrowded", false},
                      ResumableMode{"Shape", GameType::Mini_Shape, "roundshape_3", false},
                      ResumableMode{"Collect", GameType::Mini_Collect, "roundcollect", true},
                      ResumableMode{"OverMax", GameType::Mini_OverMax, "roundover_max", true},
                      ResumableMode{"Chain", GameType::Mini_Chain, "roundchain", true}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_P(RoundRecordModes, AFreshRoundResumesFromTheNewestSnapshotAfterARestart) {
    // Holds what a snapshot could easily lose: a frozen dice, two kinds of seal and the last slot
    // of the board, (4, 4).
    const std::vector<DiceData> last = {Dice(3, 0, 0, false, SealType::IceSeal), Dice(5, 1, 2, true),
                                        Dice(6, 4, 4, false, SealType::ChainSeal)};
    {
        FakeRoundBoard board(GetParam().type);
        GameRecorder recorder(board);
        recorder.Read();
        // Nothing has been stored yet, so there is nothing to resume and the call reports false.
        EXPECT_FALSE(recorder.ResetToRecord(1));
        Move(recorder, board, {Dice(2, 0, 0)}, 40);
        Move(recorder, board, {Dice(2, 0, 0), Dice(4, 3, 3)}, 90);
        // Changed after the second snapshot, so it is the last RecordDatas that has to save these
        // counters.
        recorder.diceStep = 7;
        recorder.rotateNum = 2;
        recorder.mergeNum = 4;
        recorder.revivalCount = 1;
        recorder.easyLevel = 12;
        Move(recorder, board, last, 150, {4, 4}, {6});
        recorder.randomNumbers[0] = 1;  // the board changes its hand in place; the snapshot keeps its own
    }

    // The first board and recorder are gone by now, so what is checked below has to come from
    // storage.
    Restart();
    FakeRoundBoard board(GetParam().type);
    GameRecorder recorder(board);
    // The fake achievements outlive the restart and still hold 150. Zeroing the score makes sure
    // the 150 expected below comes from the record.
    achievements.score = 0;
    recorder.Read();
    ASSERT_TRUE(recorder.ResetToRecord(1));
    EXPECT_TRUE(recorder.IsResetRound());
    EXPECT_EQ(board.dices, GetParam().keepsSeals ? last : WithoutSeals(last));
    // One clear, and it came before the placing: in the other order the board would now be empty.
    EXPECT_EQ(board.clears, 1);
    EXPECT_EQ(recorder.randomNumbers, (std::vector<int>{4, 4}));
    EXPECT_EQ(recorder.nextRandomNumbers, std::vector<int>{6});
    EXPECT_EQ(achievements.score, 150);
    EXPECT_EQ(board.shownScore, 150);
    EXPECT_EQ(recorder.diceStep, 7);
    EXPECT_EQ(recorder.rotateNum, 2);
    EXPECT_EQ(recorder.mergeNum, 4);
    EXPECT_EQ(recorder.revivalCount, 1);
    EXPECT_EQ(recorder.easyLevel, 12);
    EXPECT_EQ(ReadErrors(), 0);
}

// The ended round's text is written back by hand and is the same text that was valid during play.
// Refusing it therefore needs something kept outside that text which tells that the round is over.
// The refusal must not stick to the key either: the next round records a move there and is resumed
// as usual.
TEST_P(RoundRecordModes, ARecordBroughtBackAfterItsRoundEndedIsNotResumedButTheNextRoundIs) {
    std::string endedRound;
    {
        FakeRoundBoard board(GetParam().type);
        GameRecorder recorder(board);
        recorder.Read();
        Move(recorder, board, {Dice(2, 0, 0)}, 40);
        // Copied before ClearRecordDatas, which empties the key.
        endedRound = storage().GetRoundStringValue(GetParam().key);
        recorder.ClearRecordDatas();  // game over
    }
    // The round file's backup still holds the last snapshot of the ended round.
    storage().SetRoundStringValue(GetParam().key, endedRound);
    Restart();
    {
        FakeRoundBoard board(GetParam().type);
        GameRecorder recorder(board);
        recorder.Read();
        EXPECT_FALSE(recorder.ResetToRecord(1));
        EXPECT_TRUE(board.dices.empty());
        // One error line shows that the record was found and rejected, not just missing.
        EXPECT_EQ(ReadErrors(), 1);
        Move(recorder, board, {Dice(4, 1, 1)}, 60);
    }
    Restart();
    FakeRoundBoard board(GetParam().type);
    GameRecorder recorder(board);
    recorder.Read();
    ASSERT_TRUE(recorder.ResetToRecord(1));
    EXPECT_EQ(board.dices, std::vector<DiceData>{Dice(4, 1, 1)});
}

TEST_P(RoundRecordModes, UndoGoesBackOneMoveAtATime) {
    FakeRoundBoard board(GetParam().type);
    GameRecorder recorder(board);
    recorder.Read();
    const std::vector<DiceData> a = {Dice(1, 0, 0)};
    const std::vector<DiceData> b = {Dice(1, 0, 0), Dice(2, 2, 1)};
    Move(recorder, board, a, 10, {1}, {2});
    Move(recorder, board, b, 20, {2}, {3});
    Move(recorder, board, {Dice(3, 0, 0), Dice(2, 2, 1), Dice(5, 4, 0)}, 30, {3}, {4});

    // Each undo rebuilds the board before the last move; the board then records it again.
    ASSERT_TRUE(recorder.ResetToRecord(2));
    EXPECT_EQ(board.dices, b);
    EXPECT_EQ(recorder.randomNumbers, std::vector<int>{2});
    EXPECT_EQ(achievements.score, 20);
    // Recording the restored state makes b the newest snapshot again: a, b, c has become a, b. The
    // next move then gives a, b, d, and undoing that one lands on b once more.
    recorder.RecordDatas();

    Move(recorder, board, {Dice(6, 1, 1)}, 60, {5}, {6});
    ASSERT_TRUE(recorder.ResetToRecord(2));
    EXPECT_EQ(board.dices, b);
    recorder.RecordDatas();

    // Only a and b are left, so the snapshot before the newest is a, the first move.
    ASSERT_TRUE(recorder.ResetToRecord(2));
    EXPECT_EQ(board.dices, a);
    EXPECT_EQ(board.shownScore, 10);
    recorder.RecordDatas();

    // Nothing older to go back to: the board is left alone.
    const int clears = board.clears;
    // One snapshot is left and two are asked for, so the reset fails. 99 is a value the record
    // does not hold, which shows that even a failed reset overwrites the counters, though not the
    // dice.
    recorder.diceStep = 99;
    EXPECT_FALSE(recorder.ResetToRecord(2));
    EXPECT_EQ(board.clears, clears);
    EXPECT_EQ(board.dices, a);
    EXPECT_NE(recorder.diceStep, 99);  // the counters are taken from the record
}

TEST_F(RoundRecordTest, TheRecordKeepsTheTenNewestSnapshots) {
    FakeRoundBoard board(GameType::MainGame);
    GameRecorder recorder(board);
    // The scores run from 1 to 11. The eleventh snapshot pushes out the first, so index 0 holds
    // score 2 and index 9 holds 11: the list runs from oldest to newest.
    for (int move = 1; move <= 11; ++move) Move(recorder, board, {Dice(1, 0, 0)}, move);
    const nlohmann::json stored = Stored("round");
    ASSERT_EQ(stored["roundDatas"].size(), 10u);
    EXPECT_EQ(stored["roundDatas"][0]["score"], 2);
    EXPECT_EQ(stored["roundDatas"][9]["score"], 11);
}

// The snapshots carry goals of 100, 300 and 250 and nearly-max counts of 1, 3 and 2. Going back to
// the second one gives the highest of each, 300 and 3, and not the latest 250 and 2. A higher
// GetMinNextScore lifts the goal further: 150 leaves it at 300, 500 raises it to 500. The score
// does go back, to 20.
TEST_F(RoundRecordTest, UndoKeepsTheHighestGoalAndNearlyMaxCountOfTheMovesItTakesBack) {
    for (const int minimum : {150, 500}) {
        FakeRoundBoard board(GameType::MainGame);
        GameRecorder recorder(board);
        achievements.minNext = minimum;
        // Move sets the score and the goal but not this count, so it is changed by hand before
        // each move.
        achievements.nearlyMax = 1;
        Move(recorder, board, {Dice(1, 0, 0)}, 10, {1}, {1}, 100);
        achievements.nearlyMax = 3;
        Move(recorder, board, {Dice(2, 0, 0)}, 20, {1}, {1}, 300);
        achievements.nearlyMax = 2;
        Move(recorder, board, {Dice(3, 0, 0)}, 30, {1}, {1}, 250);
        // Taken as a baseline right before the undo, so that the check below sees the one refresh
        // the undo itself causes.
        const int refreshes = achievements.refreshes;

        ASSERT_TRUE(recorder.ResetToRecord(2));
        EXPECT_EQ(achievements.next, std::max(300, minimum));
        EXPECT_EQ(achievements.nearlyMax, 3);
        EXPECT_EQ(achievements.score, 20);
        EXPECT_EQ(achievements.refreshes, refreshes + 1);
        // Both passes use the same key, so the record is emptied before the second one starts.
        recorder.ClearRecordDatas();
    }
}

TEST_F(RoundRecordTest, OnlyBoostersOtherThanUndoAndNextDiceAreCountedIntoTheNextSnapshot) {
    FakeRoundBoard board(GameType::MainGame);
    GameRecorder recorder(board);
    recorder.RecordItemUsed(1, 3);
    recorder.RecordItemUsed(5, 1);
    EXPECT_TRUE(recorder.recordController()->PropRoundUseDict().empty());
    // The map goes from booster id to number of uses. Two calls for id 2 give 2 although each
    // passed 3 as its second argument, so that argument is not what is added up. Ids 1 and 5 above
    // left no entry.
    recorder.RecordItemUsed(2, 3);
    recorder.RecordItemUsed(2, 3);
    recorder.RecordItemUsed(3, 1);
    EXPECT_EQ(recorder.recordController()->PropRoundUseDict(), (std::map<int, int>{{2, 2}, {3, 1}}));

    // Recording moves the counts into the snapshot and empties the map, so the same use is not
    // counted again in a later snapshot.
    Move(recorder, board, {}, 0);
    EXPECT_TRUE(recorder.recordController()->PropRoundUseDict().empty());
    // JSON object keys are strings, so the int ids 2 and 3 are stored as text.
    EXPECT_EQ(Stored("round")["roundDatas"][0]["propRoundUseDict"], (nlohmann::json{{"2", 2}, {"3", 1}}));
}

TEST_F(RoundRecordTest, ExtraRevivalsAreSpentFirstAndARestartGivesTheModesRevivalsBack) {
    FakeRoundBoard board(GameType::MainGame);
    GameRecorder recorder(board);
    recorder.ExtraRevivalCount = 1;
    // With 1 extra and 2 of the mode's own, the first use takes the extra and leaves the 2 alone;
    // the second lowers 2 to 1.
    recorder.UseReviveCount();
    EXPECT_EQ(recorder.ExtraRevivalCount, 0);
    EXPECT_EQ(recorder.revivalCount, 2);
    recorder.UseReviveCount();
    EXPECT_EQ(recorder.revivalCount, 1);

    recorder.ExtraRevivalCount = 2;
    recorder.AcquiredExtraRevivalCount = true;
    recorder.RecordBroke = true;
    // Gives back the main mode's 2 revivals and drops the extras, which are not carried into a
    // restarted round.
    recorder.ResetReviveCount();
    EXPECT_EQ(recorder.revivalCount, 2);
    EXPECT_EQ(recorder.ExtraRevivalCount, 0);
    EXPECT_FALSE(recorder.AcquiredExtraRevivalCount);
    EXPECT_FALSE(recorder.RecordBroke);
    EXPECT_TRUE(recorder.ShowRecordBroken);  // no record: nothing left to announce
}

TEST_F(RoundRecordTest, TheNewBestNoticeAndExtraRevivalsOfAMainRoundSurviveAResume) {
    {
        FakeRoundBoard board(GameType::MainGame);
        GameRecorder recorder(board);
        recorder.Read();
        EXPECT_FALSE(recorder.recordController()->HasShowRecord());
        // These are plain fields of the recorder. The snapshot taken by Move is what stores them,
        // so they have to be set before it.
        recorder.ShowRecordBroken = true;
        recorder.ExtraRevivalCount = 1;
        recorder.AcquiredExtraRevivalCount = true;
        Move(recorder, board, {Dice(4, 2, 2)}, 900);
    }
    Restart();
    FakeRoundBoard board(GameType::MainGame);
    GameRecorder recorder(board);
    recorder.Read();
    ASSERT_TRUE(recorder.ResetToRecord(1));
    EXPECT_TRUE(recorder.ShowRecordBroken);
    EXPECT_EQ(recorder.ExtraRevivalCount, 1);
    EXPECT_TRUE(recorder.AcquiredExtraRevivalCount);
}

TEST_F(RoundRecordTest, TheEasyLevelIsDrawnExceptInOverMax) {
    FakeRoundBoard main(GameType::MainGame);
    GameRecorder mainRecorder(main);
    mainRecorder.CalculateEasyNumber();
    EXPECT_EQ(mainRecorder.easyLevel, 12);
    // The drawn level is in the record at once, before any snapshot has been taken.
    EXPECT_EQ(mainRecorder.recordController()->Target()->easyLevel, 12);

    FakeRoundBoard overMax(GameType::Mini_OverMax);
    GameRecorder overMaxRecorder(overMax);
    overMaxRecorder.CalculateEasyNumber();
    // Over max takes a fixed 24. The single draw counted below is the main round's, so this mode
    // did not ask the difficulty service at all.
    EXPECT_EQ(overMaxRecorder.easyLevel, 24);
    EXPECT_EQ(difficulty.draws, 1);
}

TEST_F(RoundRecordTest, ARefreshedSnapshotTakesTheDiceAsTheyLieNow) {
    FakeRoundBoard board(GameType::MainGame);
    GameRecorder recorder(board);
    Move(recorder, board, {Dice(2, 0, 0), Dice(3, 1, 1)}, 0);
    board.dices = {Dice(5, 0, 0, true)};
    // Rewrites the snapshot already taken. The stored dice on (0, 0) goes from 2 to 5 and becomes
    // frozen. The one on (1, 1) has no dice on the board to match any more; it keeps its 3 and is
    // not removed.
    recorder.RecordValues();
    const nlohmann::json dice = Stored("round")["roundDatas"][0]["diceDatas"];
    EXPECT_EQ(dice[0]["number"], 5);
    EXPECT_EQ(dice[0]["frozen"], true);
    EXPECT_EQ(dice[1]["number"], 3);
}

TEST_F(RoundRecordTest, AnEndedRoundLeavesAnEmptyRecord) {
    FakeRoundBoard board(GameType::MainGame);
    GameRecorder recorder(board);
    Move(recorder, board, {Dice(2, 0, 0)}, 0);
    recorder.ClearRecordDatas();
    // Target() is null once the round has ended, so code that may run after that has to check it.
    EXPECT_EQ(recorder.recordController()->Target(), nullptr);
    EXPECT_EQ(storage().GetRoundStringValue("round"), "");
    recorder.Read();
    EXPECT_FALSE(recorder.ResetToRecord(1));
}

TEST_F(RoundRecordTest, AChainUndoKeepsTheSealsBrokenSinceTheMoveItGoesBackTo) {
    FakeRoundBoard board(GameType::Mini_Chain);
    GameRecorder recorder(board);
    Move(recorder, board,
         {Dice(3, 0, 0, false, SealType::ChainSeal), Dice(2, 1, 0, false, SealType::IceSeal)}, 0);
    Move(recorder, board,
         {Dice(3, 0, 0, false, SealType::ChainSeal), Dice(2, 1, 0, false, SealType::IceSeal)}, 5);
    Move(recorder, board, {Dice(4, 0, 0), Dice(2, 1, 0, false, SealType::IceSeal)}, 9);
    // The second snapshot has a chain-sealed 3 on (0, 0). That seal was broken by the move being
    // undone, so the slot keeps its present dice, the unsealed 4, and the seal does not return.
    // The ice seal on (1, 0) was never broken and comes back as recorded.
    ASSERT_TRUE(recorder.ResetToRecord(2));
    EXPECT_EQ(board.dices, (std::vector<DiceData>{Dice(4, 0, 0), Dice(2, 1, 0, false, SealType::IceSeal)}));
}

TEST_F(RoundRecordTest, ChallengeTargetsComeFromTodaysChallengesOrTheirUsualValues) {
    FakeRoundBoard collectBoard(GameType::Mini_Collect);
    FakeRoundBoard chainBoard(GameType::Mini_Chain);
    {
        GameRecorder collect(collectBoard);
        GameRecorder chain(chainBoard);
        collect.Read();
        chain.Read();
        // With no challenge entry the targets fall back to 3 for collect and 1 for chain.
        EXPECT_EQ(collect.GetRecordController<RecordControllerCollect>()->GetTargetNum(), 3);
        EXPECT_EQ(chain.GetRecordController<RecordControllerChain>()->chainRecordData()->TargetNum, 1);
    }
    // Entry 3 feeds the collect target and entry 7 the chain target. The limit is a float and is
    // cut to a whole number, not rounded: 4.9 becomes 4.
    daily.entries[3].maxValue = 4.9f;
    daily.entries[7].maxValue = 2.0f;
    GameRecorder collect(collectBoard);
    GameRecorder chain(chainBoard);
    collect.Read();
    chain.Read();
    auto* collector = collect.GetRecordController<RecordControllerCollect>();
    EXPECT_EQ(collector->GetTargetNum(), 4);
    // The check comes before each collect, so the target still counts as open after 3 of 4 and as
    // reached only after the fourth.
    for (int i = 0; i < 4; ++i) {
        EXPECT_FALSE(collector->IsTargetReached());
        collector->CollectTarget();
    }
    EXPECT_TRUE(collector->IsTargetReached());
    EXPECT_EQ(chain.GetRecordController<RecordControllerChain>()->chainRecordData()->TargetNum, 2);
    // Asking for a controller type that is not the mode's own gives null, so a caller can use this
    // to test for the mode.
    EXPECT_EQ(collect.GetRecordController<RecordControllerChain>(), nullptr);
}

TEST_F(RoundRecordTest, ACrowdedRoundKeepsItsShapeTheDayAfter) {
    {
        FakeRoundBoard board(GameType::Mini_Crowded);
        board.crowdedShapeId = 4;
        GameRecorder recorder(board);
        EXPECT_EQ(recorder.GetRecordController<RecordControllerCrowded>()->GetShapeId(), 4);
        Move(recorder, board, {Dice(1, 0, 0)}, 10);
    }
    Restart();
    FakeRoundBoard board(GameType::Mini_Crowded);
    // The board now offers shape 5, but the stored 4 wins, since the saved round was played on
    // shape 4.
    board.crowdedShapeId = 5;
    GameRecorder recorder(board);
    EXPECT_EQ(recorder.GetRecordController<RecordControllerCrowded>()->GetShapeId(), 4);
}

TEST_F(RoundRecordTest, EachShapeHasItsOwnRecord) {
    RecordControllerShape::s_ShapeId = 6;
    FakeRoundBoard board(GameType::Mini_Shape);
    GameRecorder recorder(board);
    EXPECT_EQ(recorder.GetRecordController<RecordControllerShape>()->GetShapeId(), 6);
    // The id is stored before any move is made, so a shape's record exists ahead of its first
    // snapshot.
    EXPECT_EQ(Stored("roundshape_6")["shapeId"], 6);
    // The same recorder follows the static id to another key on its next Read. Nothing is stored
    // for shape 2, so the shape id comes back as 0 and not as the 6 of the record before.
    RecordControllerShape::s_ShapeId = 2;
    recorder.Read();
    EXPECT_EQ(recorder.GetRecordController<RecordControllerShape>()->shapeRecordData()->shapeId, 0);
}

TEST_F(RoundRecordTest, ATimeLimitRoundUndoesWithinTheRunButIsNeverResumed) {
    {
        FakeRoundBoard board(GameType::Mini_TimeLimit);
        GameRecorder recorder(board);
        recorder.Read();
        Move(recorder, board, {Dice(2, 0, 0, false, SealType::IceSeal)}, 10);
        Move(recorder, board, {Dice(3, 0, 0)}, 20);
        // The round is stored although no later run takes it up, so the refusal after the restart
        // is not due to a missing write.
        EXPECT_NE(storage().GetRoundStringValue("roundlimit"), "");
        ASSERT_TRUE(recorder.ResetToRecord(2));
        // An undo in this mode brings the dice back without seals: the IceSeal of the first move
        // returns as None. The score goes back to 10, but unlike in the main mode no reward
        // refresh follows.
        EXPECT_EQ(board.dices, std::vector<DiceData>{Dice(2, 0, 0)});
        EXPECT_EQ(achievements.score, 10);
        EXPECT_EQ(achievements.refreshes, 0);
        recorder.RecordDatas();
    }
    Restart();
    FakeRoundBoard board(GameType::Mini_TimeLimit);
    GameRecorder recorder(board);
    recorder.Read();
    EXPECT_FALSE(recorder.ResetToRecord(1));
    EXPECT_EQ(board.clears, 0);
}

// Builds a record with one snapshot. The extra braces around the snapshot make roundDatas an array
// of one object; without them nlohmann would build a plain object. The diceStep of 5 lets a test
// tell a resumed record, 5, from a dropped one, 0.
nlohmann::json OneSnapshot(nlohmann::json dices, nlohmann::json hand = nlohmann::json::array({1})) {
    return {{"roundDatas", {{{"diceDatas", std::move(dices)}, {"currentDices", std::move(hand)}}}},
            {"diceStep", 5}};
}

TEST_F(RoundRecordTest, ARecordThatDoesNotFitTheModeOrTheBoardIsDroppedAndTheRoundStartsFresh) {
    // A dice written without row and col counts as lying on (0, 0). That is why the last case
    // needs only row 1 on both dice to put them on one slot, (1, 0).
    const struct {
        const char* why;
        GameType type;
        std::string text;
    } cases[] = {
        {"not JSON", GameType::MainGame, "{\"roundDatas\": ["},
        {"not an object", GameType::MainGame, "[1, 2]"},
        {"a member of the wrong kind", GameType::MainGame, R"({"roundDatas": "none"})"},
        {"a value above 6", GameType::MainGame, OneSnapshot({{{"number", 7}}}).dump()},
        {"a value of 0", GameType::Mini_Chain, OneSnapshot({{{"number", 0}}}).dump()},
        {"the collect target outside collect", GameType::Mini_Crowded,
         OneSnapshot({{{"number", 99}}}).dump()},
        {"an unknown seal", GameType::MainGame, OneSnapshot({{{"number", 2}, {"sealType", 9}}}).dump()},
        {"a hand dice above 6", GameType::MainGame, OneSnapshot({{{"number", 2}}}, {8}).dump()},
        {"a piece of three dice", GameType::MainGame, OneSnapshot({{{"number", 2}}}, {1, 2, 3}).dump()},
        {"a dice off the board", GameType::MainGame, OneSnapshot({{{"number", 2}, {"row", 5}}}).dump()},
        {"a dice on a hole", GameType::Mini_Shape,
         OneSnapshot({{{"number", 2}, {"row", 2}, {"col", 2}}}).dump()},
        {"two dice on one slot", GameType::MainGame,
         OneSnapshot({{{"number", 2}, {"row", 1}}, {{"number", 3}, {"row", 1}}}).dump()},
    };
    RecordControllerShape::s_ShapeId = 1;
    for (const auto& c : cases) {
        // Every board here has a hole at (2, 2), but only the case that puts a dice there runs
        // into it.
        FakeRoundBoard board(c.type, {{2, 2}});
        GameRecorder recorder(board);
        // Written after the recorder exists and before Read, so it is Read that meets the bad text
        // and logs the error counted below.
        storage().SetRoundStringValue(recorder.RecordFileName(), c.text);
        const int errors = ReadErrors();
        recorder.Read();
        EXPECT_FALSE(recorder.ResetToRecord(1)) << c.why;
        EXPECT_EQ(ReadErrors(), errors + 1) << c.why;
        EXPECT_EQ(board.clears, 0) << c.why;
        // The counters are dropped along with the dice: the 5 that OneSnapshot writes must not
        // leak into the fresh round.
        EXPECT_EQ(recorder.diceStep, 0) << c.why;
        // A dropped record is replaced by an empty one and not by null, unlike after
        // ClearRecordDatas.
        ASSERT_NE(recorder.recordController()->Target(), nullptr) << c.why;
        EXPECT_TRUE(recorder.recordController()->Target()->roundDatas.empty()) << c.why;
    }
}

TEST_F(RoundRecordTest, HighDiceResumeInOverMaxAndTargetDiceInCollect) {
    // The allowed numbers depend on the mode. 9 is above the limit of 6 that holds in the main
    // mode, and 99 is refused in the crowded mode, yet each is valid here.
    for (const auto& [type, number] :
         {std::pair{GameType::Mini_OverMax, 9}, std::pair{GameType::Mini_Collect, 99}}) {
        FakeRoundBoard board(type);
        GameRecorder recorder(board);
        storage().SetRoundStringValue(recorder.RecordFileName(), OneSnapshot({{{"number", number}}}).dump());
        recorder.Read();
        ASSERT_TRUE(recorder.ResetToRecord(1));
        EXPECT_EQ(board.dices, std::vector<DiceData>{Dice(number, 0, 0)});
        EXPECT_EQ(recorder.diceStep, 5);
    }
    EXPECT_EQ(ReadErrors(), 0);
}

}  // namespace
}  // namespace quell
