/*
 * Checks the searches that propose the next piece from the state of the board, comparing whole
 * proposals with tables of expected ones. Easy searches name a value and a cell where it would
 * join a pair or touch an equal die; hard searches name rare values without cells. A table case
 * rebuilds the board, and where a search draws a start index, that draw is scripted. The helper
 * asks for the merge logic through a function, so one helper object serves a whole table.
 */
#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <vector>

#include "core/random/ScriptedRandom.h"
#include "game/rules/DifficultyMapHelper.h"
#include "tests/game/rules/BoardFixture.h"

namespace quell {
namespace {

// A proposal by content, to compare with what a table expects.
struct Proposal {
    int count = 0;
    std::vector<int> rows;
    std::vector<int> cols;
    std::vector<int> numbers;

    bool operator==(const Proposal&) const = default;
};

std::ostream& operator<<(std::ostream& out, const Proposal& p) {
    auto list = [&](const std::vector<int>& values) {
        out << '[';
        for (int v : values) out << v << ' ';
        out << ']';
    };
    out << "count " << p.count << " rows ";
    list(p.rows);
    out << " cols ";
    list(p.cols);
    out << " numbers ";
    list(p.numbers);
    return out;
}

// MatchResult refers to its lists, so they are copied out here; comparing and printing then work
// on plain values.
Proposal Read(const MatchResult& result) {
    return {result.count, *result.rows, *result.cols, *result.numbers};
}

const Proposal kEmpty{};

class DifficultyMapHelperTest : public testing::BoardFixture {
protected:
    // A fresh board for the next case of a table.
    void Rebuild(const std::vector<std::string>& board) {
        // The grid is replaced first, so nothing in it points at dice or slots when they are
        // freed. Assigning in place keeps its address, which the owner holds.
        graphic = GameGraphic();
        dice.clear();
        slots.clear();
        Build(board);
    }

    // logic is a member of the base class, so it exists before this initializer runs.
    DifficultyMapHelper map{[this] { return &logic; }};
};

struct ConnectCase {
    const char* name;
    std::vector<std::string> board;
    int start;  // the random start index into the dice list
    bool relate;
    Proposal expected;
};

// Boards are drawn row 0 first; the neighbour order is (row - 1), (col + 1), (row + 1), (col - 1).
TEST_F(DifficultyMapHelperTest, OneDieProposalsLandBesideTheFirstFittingDie) {
    // In the wrap case the dice list is 1, 6, 2, 6, 6. Index 3 and index 4 are sixes and are
    // skipped, although (1, 1) has room above it. The search goes on at index 0, where the 1 has a
    // free cell to its right, (0, 1).
    const std::vector<ConnectCase> cases = {
        {"pair, first die: its first empty neighbour is below it",
         {"2 2 .", ". . .", ". . ."},
         0,
         false,
         {1, {1}, {0}, {2}}},
        {"pair, start at the second die: its right neighbour",
         {"2 2 .", ". . .", ". . ."},
         1,
         false,
         {1, {0}, {2}, {2}}},
        {"above comes first", {". . .", "3 3 .", ". . ."}, 0, false, {1, {0}, {0}, {3}}},
        {"a pair of sixes is never offered", {"6 6 .", ". . .", ". . ."}, 0, false, kEmpty},
        {"the sixes are skipped, the fours taken", {"6 6 . 4 4"}, 0, false, {1, {0}, {2}, {4}}},
        {"single dice are no pair", {"2 . 3", ". . .", ". . ."}, 0, false, kEmpty},
        {"a pair held by ice is no pair", {"2i 2 .", ". . .", ". . ."}, 0, false, kEmpty},
        {"a chained pair is a pair", {"2c 2 .", ". . .", ". . ."}, 0, false, {1, {1}, {0}, {2}}},
        {"a pair with no room beside it", {"2 2 1", "1 3 3"}, 0, false, kEmpty},
        {"a slot hole is no room", {"2 2 #", "# # 5"}, 0, false, kEmpty},
        {"relate: any die will do", {". . .", ". 4 .", ". . ."}, 0, true, {1, {0}, {1}, {4}}},
        {"relate: wraps round past the end of the list", {"1 . 6", "2 6 6"}, 3, true, {1, {0}, {1}, {1}}},
        {"relate: an empty board", {". .", ". ."}, 0, true, kEmpty},
    };
    for (const ConnectCase& c : cases) {
        SCOPED_TRACE(c.name);
        Rebuild(c.board);
        ScriptedRandom random({c.start});
        ScopedRandom scope(random);
        EXPECT_EQ(Read(c.relate ? map.GetOneRelate() : map.GetOneConnect()), c.expected);
    }
}

struct TwoCase {
    const char* name;
    std::vector<std::string> board;
    Proposal expected;
};

TEST_F(DifficultyMapHelperTest, TwoDiceProposalsPairTheLatestCandidateWithAnEarlierOfAnotherValue) {
    // The latest candidate is listed first in the result. With "1 1 . 3 3" both pairs want (0, 2),
    // so the proposal names that cell twice, with 3 before 1. With one more empty cell the
    // candidates (0, 2) and (0, 3) are neighbours and still fit; at (0, 2) and (0, 4) they do not.
    const std::vector<TwoCase> cases = {
        // Candidates in order: the 1s give (0,0) (2,0) (0,1) (1,2) (2,1), the 3s (2,0) (2,1) (3,2);
        // the latest, (3,2) of 3, pairs with the first, (0,0) of 1.
        {"two pairs", {". . . .", "1 1 . .", ". . . .", "3 3 . ."}, {2, {3, 0}, {2, 0}, {3, 1}}},
        {"one slot beside both pairs", {"1 1 . 3 3"}, {2, {0, 0}, {2, 2}, {3, 1}}},
        {"side by side in a row", {"1 1 . . 3 3"}, {2, {0, 0}, {3, 2}, {3, 1}}},
        {"two apart in a row never fit", {"1 1 . . . 3 3"}, kEmpty},
        {"two apart in a column never fit", {"1", "1", ".", ".", ".", "3", "3"}, kEmpty},
        {"the same value never pairs", {"2 2 . 2 2"}, kEmpty},
        {"a single pair offers one value only", {"2 2 .", ". . ."}, kEmpty},
        {"no pair", {"1 . 2", ". . ."}, kEmpty},
    };
    for (const TwoCase& c : cases) {
        SCOPED_TRACE(c.name);
        Rebuild(c.board);
        ScriptedRandom random({0});
        ScopedRandom scope(random);
        EXPECT_EQ(Read(map.GetTwoConnect()), c.expected);
    }
}

struct DifferentCase {
    const char* name;
    std::vector<std::string> board;
    std::vector<int> expected;
};

TEST_F(DifficultyMapHelperTest, DifferentsAreTheRarestValuesUpToTheHighestOnTheBoard) {
    // For "1 1 2 3 3" the counts of 1, 2 and 3 are 2, 1 and 2: the 2 comes first, then the tie
    // goes to 1. At most two values come back, and a lone 0 stands for nothing to offer.
    const std::vector<DifferentCase> cases = {
        {"empty board", {". . .", ". . ."}, {0}},
        {"rarest first, ties to the smaller value", {"1 1 2 3 3"}, {2, 1}},
        {"a value missing below the highest is the rarest", {"1 . 3", ". . ."}, {2, 1}},
        {"only a four: the smallest values it lacks", {"4 . .", ". . ."}, {1, 2}},
        {"only ones: one value, the missing one dropped", {"1 . .", ". . ."}, {1}},
        {"six of a value are plenty", {"1 . 1 . 1", ". . . . .", "1 . 1 . 1"}, {0}},
        {"sixes do not count", {"6 . 6", ". . ."}, {0}},
        {"sixes above do not lift the highest", {"6 2 .", "2 . ."}, {1, 2}},
    };
    for (const DifferentCase& c : cases) {
        SCOPED_TRACE(c.name);
        Rebuild(c.board);
        EXPECT_EQ(map.GetDifferents(), c.expected);
    }
}

TEST_F(DifficultyMapHelperTest, HardProposalsCarryOnlyNumbers) {
    Build({"1 1 2 3 3"});
    EXPECT_EQ(Read(map.GetOneDifferent()), (Proposal{1, {}, {}, {2}}));
    EXPECT_EQ(Read(map.GetTwoDifferent()), (Proposal{2, {}, {}, {2, 1}}));
}

TEST_F(DifficultyMapHelperTest, HardProposalsOnAnEmptyBoardOfferZero) {
    Build({". .", ". ."});
    // With no values to rank, both searches carry the 0 of GetDifferents. The result has count 1,
    // so it differs from an empty one, and the two-dice search shrinks to one entry.
    const MatchResult one = map.GetOneDifferent();
    EXPECT_NE(one, MatchResult::Empty());
    EXPECT_EQ(Read(one), (Proposal{1, {}, {}, {0}}));
    EXPECT_EQ(Read(map.GetTwoDifferent()), (Proposal{1, {}, {}, {0}}));
}

TEST(DifficultyMapHelper, WithoutABoardEveryProposalIsEmpty) {
    // The function yields null instead of the merge logic. The cell searches then return the empty
    // result, while GetDifferents still gives its lone 0.
    DifficultyMapHelper map{[] { return nullptr; }};
    EXPECT_EQ(map.GetOneConnect(), MatchResult::Empty());
    EXPECT_EQ(map.GetOneRelate(), MatchResult::Empty());
    EXPECT_EQ(map.GetTwoConnect(), MatchResult::Empty());
    EXPECT_EQ(map.GetDifferents(), std::vector<int>{0});
}

}  // namespace
}  // namespace quell
