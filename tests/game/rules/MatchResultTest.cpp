/*
 * Checks how match results compare and print, and which slots a match set accepts.
 */
#include <gtest/gtest.h>

#include "game/board/SlotItem.h"
#include "game/rules/MatchResult.h"
#include "game/rules/MatchSet.h"

namespace quell {
namespace {

TEST(MatchResult, OnlyTheSameArraysAreEqual) {
    EXPECT_EQ(MatchResult::Empty(), MatchResult::Empty());
    const MatchResult fresh;
    EXPECT_EQ(fresh.count, 0);
    EXPECT_TRUE(fresh.numbers->empty());
    EXPECT_NE(fresh, MatchResult::Empty()) << "new empty arrays are other arrays";
    EXPECT_FALSE(fresh.Equals(MatchResult::Empty()));

    const MatchResult proposal(2, {1, 2}, {0, 0}, {3, 5});
    // A copy shares the arrays of its source and so equals it. The result built below from the
    // same numbers owns other arrays and differs, so equality means identity and not content.
    const MatchResult copy = proposal;
    EXPECT_EQ(copy, proposal);
    EXPECT_NE(MatchResult(2, {1, 2}, {0, 0}, {3, 5}), proposal);
}

TEST(MatchResult, ReadsAsItsCountAndNumbers) {
    EXPECT_EQ(MatchResult(2, {1, 2}, {0, 0}, {3, 5}).ToString(), "count[2] 3,5,");
    EXPECT_EQ(MatchResult::Empty().ToString(), "count[0] ");
}

TEST(MatchSet, TakesOnlySlotsOfItsValue) {
    SlotItem two;
    two.number = 2;
    SlotItem three;
    three.number = 3;
    MatchSet set(2, 1, 1);
    set.AddTileData(&two);
    set.AddTileData(&three);
    // The number passed here is checked instead of the slot's own 3, so the slot refused one line
    // earlier gets in. With the null ignored, two slots remain.
    set.AddTileData(&three, 2);  // pretending three holds a 2
    set.AddTileData(nullptr);
    EXPECT_EQ(set.GetLength(), 2);
    EXPECT_TRUE(set.ContainsSlot(&three));
    SlotItem other;
    other.number = 2;
    EXPECT_FALSE(set.ContainsSlot(&other));
}

}  // namespace
}  // namespace quell
