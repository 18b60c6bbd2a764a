/*
 * Checks the merge logic on small drawn boards: finding a group, choosing its center, scoring it,
 * following chains and answering board queries. Some tests drive the search and the score by hand,
 * one call at a time, while the chain, seal and random tests go through Resolve, which also
 * changes the board. CombineLogic holds one current match and a running score between calls, so
 * the order matters: find, read the match, then score, which releases it.
 */
#include <gtest/gtest.h>

#include <memory>
#include <random>
#include <string>
#include <vector>

#include "game/rules/CombineLogic.h"
#include "game/rules/MatchSet.h"
#include "tests/game/rules/BoardFixture.h"

namespace quell {
namespace {

using testing::BoardFixture;
using Board = std::vector<std::string>;

class MergeLogic : public BoardFixture {};

// One merge from the dropped cell (0, 0): the set found and the score of the merge.
struct SingleMergeCase {
    const char* name;
    Board board;
    int length;  // 0: nothing merges
    // The dice value times a factor for the group size: 7 for three dice, 11 for four, 15 for
    // five. Three 2s give 14 and four 3s give 33; a 99 is scored as a 7, so three of them give 49.
    int score;
};

class SingleMerge : public BoardFixture, public ::testing::WithParamInterface<SingleMergeCase> {};

TEST_P(SingleMerge, FindsTheGroupOfTheDroppedDiceAndScoresIt) {
    const SingleMergeCase& c = GetParam();
    Build(c.board);
    logic.Clear();
    // The slot is queued by hand and searched once, without the loop of Resolve, so the dice stay
    // on the board and the match can be inspected.
    logic.AddCheckSlot(Slot(0, 0));
    ASSERT_EQ(logic.HandleCheckMatchListOnce(), c.length > 0);
    if (c.length == 0) {
        EXPECT_EQ(logic.CheckCounter(), 0);
        return;
    }
    // This pointer is used before scoring and not after it: scoring ends the match, and the
    // current set is null from then on.
    MatchSet* set = logic.GetCurrentMatchSet();
    ASSERT_NE(set, nullptr);
    EXPECT_EQ(set->GetLength(), c.length);
    EXPECT_EQ(set->centerRow, 0);
    EXPECT_EQ(set->centerCol, 0);
    EXPECT_EQ(logic.CheckCounter(), 1) << "the examined slot stays in the list";
    EXPECT_EQ(logic.GenerateCurrentHandleScore(), c.score);
    EXPECT_EQ(logic.GetCurrentMatchSet(), nullptr);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, SingleMerge,
    ::testing::Values(SingleMergeCase{"ThreeTwosInARow", {"2 2 2", ". . .", ". . ."}, 3, 14},
                      SingleMergeCase{"FourThreesInASquare", {"3 3 .", "3 3 .", ". . ."}, 4, 33},
                      SingleMergeCase{"FiveOnesInALine", {"1 1 1 1 1", ". . . . .", ". . . . ."}, 5, 15},
                      SingleMergeCase{"ThreeInAnL", {"4 . .", "4 4 .", ". . ."}, 3, 28},
                      SingleMergeCase{"CollectTargetsScoreAsSeven", {"99 99 99", ". . .", ". . ."}, 3, 49},
                      SingleMergeCase{"SealsDoNotKeepADiceOut", {"5 5ic 5c", ". . .", ". . ."}, 3, 35},
                      SingleMergeCase{"TwoEqualDiceNeverMerge", {"2 2 .", ". . .", ". . ."}, 0, 0},
                      SingleMergeCase{"DiagonalsDoNotConnect", {"2 . .", ". 2 .", ". . 2"}, 0, 0},
                      SingleMergeCase{"AHoleBreaksTheGroup", {"2 # 2", "2 . 2", ". . ."}, 0, 0},
                      SingleMergeCase{"AnEmptyCellIsNoMatch", {". . .", ". . .", ". . ."}, 0, 0}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(MergeLogic, AGroupOfFiveInACrossIsOneSet) {
    Build({". 3 .", "3 3 3", ". 3 ."});
    // CheckMatch searches from a cell directly and leaves the match held, so no slot has to be
    // queued first.
    ASSERT_TRUE(logic.CheckMatch(1, 1));
    EXPECT_EQ(logic.GetCurrentMatchSet()->GetLength(), 5);
    SlotItem* center = nullptr;
    std::vector<SlotItem*> merged;
    logic.GetMergeResults(center, merged);
    EXPECT_EQ(center, Slot(1, 1));
    // Discovery order of the flood fill: left, up, right, down of the center, then the center
    // itself through its last pushed neighbour.
    EXPECT_EQ(merged, (std::vector<SlotItem*>{Slot(1, 0), Slot(2, 1), Slot(1, 2), Slot(0, 1)}));
    EXPECT_EQ(logic.GenerateCurrentHandleScore(), 15 * 3);
}

TEST_F(MergeLogic, ASecondMatchIsNotTakenWhileOneIsHeld) {
    Build({"2 2 2", ". . .", "4 4 4"});
    ASSERT_TRUE(logic.CheckMatch(0, 0));
    MatchSet* first = logic.GetCurrentMatchSet();
    // The 4s would match on their own; the refusal comes from the held 2s, which nothing has
    // scored yet.
    EXPECT_FALSE(logic.CheckMatch(2, 0));
    EXPECT_EQ(logic.GetCurrentMatchSet(), first);
}

// Three 2s merge into a 3, which merges with the placed 3 and another: running totals 14 and
// 14 + 7 x 3 + 4 x 5 = 55, credited one after the other.
TEST_F(MergeLogic, AChainCreditsEachRunningTotal) {
    Build({"2 2 2 3 .", ". . . 3 .", ". . . . ."});
    // The 2s merge at (0, 2) and make a 3 there. With (0, 3) and (1, 3) that is a group of three
    // again, so the 4 ends up at (0, 2). The returned total adds both running totals: 14 + 55 =
    // 69.
    const int credited = Resolve({{0, 2}, {0, 3}});
    EXPECT_EQ(credits, (std::vector<int>{14, 55}));
    EXPECT_EQ(credited, 69);
    EXPECT_EQ(owner.combos, (std::vector<int>{1, 2}));
    EXPECT_EQ(Numbers(), (Board{". . 4 . .", ". . . . .", ". . . . ."}));
    EXPECT_EQ(logic.CheckCounter(), 0);
    EXPECT_EQ(graphic.GetActiveCount(), 1);
}

// The lower value is examined first even when it was placed second; its merged 3 is examined
// again at once, together with the placed 3.
TEST_F(MergeLogic, TheLowerPlacedValueIsExaminedFirst) {
    Build({"3 3 2 2 2", ". . . . .", ". . . . ."});
    // Placed are a 3 at (0, 1) and a 2 at (0, 2). The two 3s alone are no match; the 3 made from
    // the 2s completes them. Its cell is also the center of the second merge, so the 4 stands at
    // (0, 2) and not at (0, 1).
    Resolve({{0, 1}, {0, 2}});
    ASSERT_EQ(credits.size(), 2u);
    EXPECT_EQ(credits[0], 14);
    EXPECT_EQ(Numbers(), (Board{". . 4 . .", ". . . . .", ". . . . ."}));
}

TEST_F(MergeLogic, SealedDiceStayWithOneLayerLessAndTheirValue) {
    Build({"2 2i 2ic", ". 2c .", ". . ."});
    // All four 2s form one group whatever their seals. The center rises to 3, the single seals
    // come off, and the double one loses its chain first and keeps the ice.
    Resolve({{0, 0}});
    EXPECT_EQ(Numbers(), (Board{"3 2 2", ". 2 .", ". . ."}));
    EXPECT_EQ(graphic.GetDiceItem(0, 1)->sealType, SealType::None);
    EXPECT_EQ(graphic.GetDiceItem(0, 2)->sealType, SealType::IceSeal);
    EXPECT_EQ(graphic.GetDiceItem(1, 1)->sealType, SealType::None);
    // The three 2s left over are a group again, but nothing of them is in the check list.
    EXPECT_EQ(logic.CheckCounter(), 0);
}

TEST_F(MergeLogic, AChainedCenterKeepsItsValue) {
    Build({"4c 4 4", ". . .", ". . ."});
    Resolve({{0, 0}});
    EXPECT_EQ(Numbers(), (Board{"4 . .", ". . .", ". . ."}));
}

TEST_F(MergeLogic, AGroupOfSixesVanishesWithItsCenter) {
    Build({"6 6 6", ". 6i .", ". . ."});
    // The iced 6 counts in the group, so four dice score 11 x 6 = 66. It loses its ice in the
    // merge and is the one die still active afterwards.
    Resolve({{0, 1}});
    EXPECT_EQ(Numbers(), (Board{". . .", ". 6 .", ". . ."}));
    EXPECT_EQ(credits, (std::vector<int>{11 * 6}));
    EXPECT_EQ(logic.CheckCounter(), 0) << "the emptied center is dropped on the next search";
    EXPECT_EQ(graphic.GetActiveCount(), 1);
}

// The magnet forces a pair into a merge while the piece is still in the hand.
TEST_F(MergeLogic, AForcedPairScoresThreeTimesItsValuePlusTheLowestHandValue) {
    struct Case {
        std::vector<int> hand;
        int score;
    };
    // The pair itself scores 3 x 4 = 12. An empty hand or a single die adds nothing, {4, 2} adds
    // its lowest, 2, and {7, 8} adds 6, so the added amount stops at 6.
    for (const Case& c : {Case{{}, 12}, Case{{5}, 12}, Case{{4, 2}, 14}, Case{{7, 8}, 18}}) {
        SCOPED_TRACE(::testing::PrintToString(c.hand));
        owner.hand = c.hand;
        // The score is a running total over merges, so without this reset a case would start from
        // the score of the one before.
        logic.Clear();
        Build({"4 4", ". ."});
        // Two dice are too few for a search to match, so the set is built by hand and passed to
        // the logic with its ownership.
        auto set = std::make_unique<MatchSet>(4, 0, 0);
        set->AddTileData(Slot(0, 0));
        set->AddTileData(Slot(0, 1));
        logic.SetCurrentMatchSet(std::move(set));
        EXPECT_EQ(logic.GenerateCurrentHandleScore(), c.score);
        // The grid is emptied before the objects it points to are destroyed. Build appends to both
        // vectors, so they are cleared for the next case.
        graphic.ClearAll();
        slots.clear();
        dice.clear();
    }
}

TEST_F(MergeLogic, ScoringWithoutAMatchChangesNothing) {
    Build({"1 1", ". ."});
    EXPECT_EQ(logic.GenerateCurrentHandleScore(), 0);
    EXPECT_EQ(logic.currentHandleMergeCount, 0);
    EXPECT_TRUE(owner.combos.empty());
    // Both outputs start filled, which shows that GetMergeResults resets them when no match is
    // held.
    SlotItem* center = Slot(0, 0);
    std::vector<SlotItem*> merged{Slot(0, 1)};
    logic.GetMergeResults(center, merged);
    EXPECT_EQ(center, nullptr);
    EXPECT_TRUE(merged.empty());
}

TEST_F(MergeLogic, ClearStartsAFreshPlacement) {
    Build({"2 2 2", ". . .", ". . ."});
    logic.AddCheckSlot(Slot(0, 0));
    logic.AddCheckSlot(Slot(0, 0));
    EXPECT_EQ(logic.CheckCounter(), 1);
    ASSERT_TRUE(logic.HandleCheckMatchListOnce());
    logic.GenerateCurrentHandleScore();
    logic.Clear();
    EXPECT_EQ(logic.CheckCounter(), 0);
    EXPECT_EQ(logic.currentHandleScore, 0);
    EXPECT_EQ(logic.currentHandleMergeCount, 0);
    EXPECT_EQ(logic.currentHandleMergeTopPoints, 0);
}

TEST_F(MergeLogic, PredictionPretendsTheCellHoldsTheValue) {
    Build({"5 3 3", ". . .", "2 2 #"});
    EXPECT_TRUE(logic.PredictCheckMatch(0, 0, 3)) << "its own 5 is ignored";
    EXPECT_FALSE(logic.PredictCheckMatch(0, 0, 5));
    EXPECT_TRUE(logic.PredictCheckMatch(1, 0, 2));
    EXPECT_TRUE(logic.PredictCheckMatch(1, 1, 2)) << "the group reaches past the one 2 that touches it";
    EXPECT_FALSE(logic.PredictCheckMatch(1, 2, 2)) << "no 2 touches (1, 2)";
    // Cells (1, 0) to (1, 2) are three connected empties holding 0, so a search that took 0 for a
    // value would find a group here.
    EXPECT_FALSE(logic.PredictCheckMatch(1, 0, 0));
    EXPECT_FALSE(logic.PredictCheckMatch(1, 0, -1));
    EXPECT_EQ(logic.GetCurrentMatchSet(), nullptr);
    EXPECT_EQ(At(0, 0), 5);
}

TEST_F(MergeLogic, BoardQueriesReadTheSlots) {
    Build({"1 . #", "2 3 .", "# 4 5"});
    EXPECT_EQ(logic.GetDiceNumberAt(0, 2), 0) << "a cell without a slot";
    EXPECT_FALSE(logic.CoordValid(0, 2));
    EXPECT_FALSE(logic.CoordValid(-1, 0));
    EXPECT_FALSE(logic.CoordValid(3, 0));
    EXPECT_TRUE(logic.HasEmptyDice());
    EXPECT_FALSE(logic.HasConnectEmptyDice()) << "(0, 1) and (1, 2) do not touch";
    EXPECT_EQ(logic.GetEmptyDiceNearNumber(), (std::vector<SlotItem*>{Slot(0, 1), Slot(1, 2)}));
    EXPECT_TRUE(logic.HasNextEmptySlot(Slot(1, 1)));
    EXPECT_FALSE(logic.HasNextEmptySlot(Slot(1, 0)));

    // The second board is built over the first. Build appends, so the earlier slots stay alive
    // while Init replaces the grid.
    Build({". .", "2 2"});
    EXPECT_TRUE(logic.HasConnectEmptyDice());
    EXPECT_EQ(logic.GetConnectDices(1, 0), (std::vector<CombineLogic::Coord>{{1, 1}}));
}

TEST_F(MergeLogic, IsolatedPairsForTheMagnet) {
    // (0,0)-(0,1) a plain pair; (2,0)-(2,1) ice, not offered; (2,3)-(2,4) chain, offered;
    // (0,3) (0,4) (1,4) three in a row, not a pair.
    Build({"3 3 . 5 5", ". . . . 5", "2i 2 . 4c 4"});
    std::vector<DiceItem*> pair;
    EXPECT_TRUE(logic.HasOnlyTwoConnectDice(0, 1, pair));
    EXPECT_EQ(pair, (std::vector<DiceItem*>{graphic.GetDiceItem(0, 1), graphic.GetDiceItem(0, 0)}));
    EXPECT_FALSE(logic.HasOnlyTwoConnectDice(2, 1, pair));
    // The pair from the successful call above is cleared on failure, so a caller sees no stale
    // dice.
    EXPECT_TRUE(pair.empty());
    EXPECT_FALSE(logic.HasOnlyTwoConnectDice(0, 4, pair));
    EXPECT_FALSE(logic.HasOnlyTwoConnectDice(0, 3, pair)) << "its partner has another equal neighbour";
    EXPECT_FALSE(logic.HasOnlyTwoConnectDice(1, 0, pair)) << "an empty cell";

    const std::vector<DiceItem*> all = logic.GetAllTwoConnectDice();
    // In the order of the board's dice list, each pair once.
    EXPECT_EQ(all, (std::vector<DiceItem*>{graphic.GetDiceItem(0, 0), graphic.GetDiceItem(0, 1),
                                           graphic.GetDiceItem(2, 3), graphic.GetDiceItem(2, 4)}));
}

// Random boards and drops: whatever merges, the grid stays consistent, the loop ends with an empty
// check list, and no placed cell is left inside a group that should have merged.
TEST_F(MergeLogic, RandomPlacementsResolveCompletely) {
    // The fixed seed makes a failure repeatable with the same standard library; std::shuffle may
    // order the cells differently under another.
    std::mt19937 random(20261230);
    const SealType seals[] = {SealType::None,    SealType::None,      SealType::None,
                              SealType::IceSeal, SealType::ChainSeal, SealType::IceAndChainSeal};
    for (int round = 0; round < 300; ++round) {
        SCOPED_TRACE(round);
        // The previous board's slots and dice are still alive while the grid lets go of them.
        graphic.ClearAll();
        slots.clear();
        dice.clear();
        credits.clear();
        Build({". . . . .", ". . . . .", ". . . . .", ". . . . .", ". . . . ."});
        std::vector<std::pair<int, int>> empty;
        for (int row = 0; row < 5; ++row) {
            for (int col = 0; col < 5; ++col) {
                if (random() % 2 == 0) {
                    empty.emplace_back(row, col);
                    continue;
                }
                Place(row, col, 1 + static_cast<int>(random() % 6), seals[random() % 6]);
            }
        }
        if (empty.size() < 2) continue;
        std::shuffle(empty.begin(), empty.end(), random);
        std::vector<std::pair<int, int>> placed{empty[0]};
        if (random() % 2 == 0) placed.push_back(empty[1]);
        // Placed dice are 1 to 5 without a seal. The starting board may already hold groups large
        // enough to merge, but Resolve examines the placed cells and what grows from them, so the
        // final check covers the placed cells alone.
        for (auto [row, col] : placed) Place(row, col, 1 + static_cast<int>(random() % 5));
        Resolve(placed);

        EXPECT_EQ(logic.CheckCounter(), 0);
        EXPECT_EQ(logic.GetCurrentMatchSet(), nullptr);
        for (std::size_t i = 1; i < credits.size(); ++i) EXPECT_GT(credits[i], credits[i - 1]);
        for (DiceItem* item : graphic.UsedDices()) {
            EXPECT_EQ(graphic.GetDiceItem(item->row, item->col), item);
            EXPECT_EQ(At(item->row, item->col), item->number);
        }
        for (auto [row, col] : placed) {
            // CheckMatch also returns false while a match is held, so this result means something
            // because the check above found no match left.
            EXPECT_FALSE(logic.CheckMatch(row, col)) << row << "," << col;
        }
    }
}

}  // namespace
}  // namespace quell
