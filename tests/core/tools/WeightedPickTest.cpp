/*
 * Tests weighted picking in two implementations, OrvelTools and VessikAPIExtension, which must
 * agree. Instead of sampling, most tests script the random generator, so each possible draw is fed
 * in and the picked index or key is compared exactly. Only the last test uses the real generator,
 * with a fixed seed and a tolerance.
 */
#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

#include "core/collections/OrderedDictionary.h"
#include "core/random/ScriptedRandom.h"
#include "core/tools/OrvelTools.h"
#include "core/tools/VessikAPIExtension.h"
#include "tests/support/CapturedLog.h"

namespace quell {
namespace {

using LoomFramework::VessikAPIExtension;

// The index each value of r in [0, total) draws, found by scripting every r in turn.
template <class Pick>
std::vector<int> DrawForEveryR(const std::vector<int>& weights, int total, Pick pick) {
    std::vector<int> drawn;
    for (int r = 0; r < total; ++r) {
        ScriptedRandom random({r});
        ScopedRandom scope(random);
        drawn.push_back(pick(weights));
        // Comparing the whole request list checks two things: the picker draws exactly once, and
        // it asks for a range that ends at the sum of the weights.
        EXPECT_EQ(random.intRequests(), (std::vector<std::pair<int, int>>{{0, total}}));
    }
    return drawn;
}

struct WeightCase {
    std::vector<int> weights;
    std::vector<int> drawnForEachR;  // entry r: the index drawn when the generator gives r
};

TEST(GetRandomWithWeight, EachPositionOwnsExactlyAsManyDrawsAsItsWeight) {
    // A draw r belongs to the first position whose running total exceeds it. For weights 2, 0, 1
    // the totals are 2, 2, 3: r = 0 and 1 give index 0, r = 2 gives index 2, and index 1 is never
    // reached. In the last row -3 counts as 0, so the total is 2 and not -1.
    const WeightCase cases[] = {
        {{1, 1}, {0, 1}},       {{0, 5}, {1, 1, 1, 1, 1}},       {{3}, {0, 0, 0}},
        {{2, 0, 1}, {0, 0, 2}}, {{1, 2, 3}, {0, 1, 1, 2, 2, 2}}, {{0, 0, 4, 0}, {2, 2, 2, 2}},
        {{-3, 2}, {1, 1}},  // a negative weight owns nothing
    };
    for (const auto& c : cases) {
        // The expected list has one entry per draw, so its length is the total weight.
        const int total = static_cast<int>(c.drawnForEachR.size());
        EXPECT_EQ(
            DrawForEveryR(c.weights, total, [](const auto& w) { return OrvelTools::GetRandomWithWeight(w); }),
            c.drawnForEachR);
        EXPECT_EQ(DrawForEveryR(c.weights, total,
                                [](const auto& w) { return VessikAPIExtension::GetRandomWithWeight(w); }),
                  c.drawnForEachR);
    }
}

TEST(GetRandomWithWeight, AllZeroGivesTheFirstAndEmptyGivesMinusOneWithoutADraw) {
    ScriptedRandom random;
    ScopedRandom scope(random);
    EXPECT_EQ(OrvelTools::GetRandomWithWeight(std::vector<int>{0, 0, 0}), 0);
    EXPECT_EQ(OrvelTools::GetRandomWithWeight(std::vector<int>{}), -1);
    EXPECT_EQ(VessikAPIExtension::GetRandomWithWeight(std::vector<int>{0, 0}), 0);
    EXPECT_EQ(VessikAPIExtension::GetRandomWithWeight(std::vector<int>{}), -1);
    EXPECT_TRUE(random.intRequests().empty());
}

TEST(GetRandomWithWeight, ATotalBeyondIntRangeIsRefused) {
    testing::CapturedLog log;
    // The sum is 4,000,000,000, above the int maximum of 2,147,483,647. The call answers -1, as
    // for an empty list, but also logs a line.
    EXPECT_EQ(OrvelTools::GetRandomWithWeight(std::vector<int>{2000000000, 2000000000}), -1);
    EXPECT_EQ(log.lines.size(), 1u);
}

TEST(GetRandomWithWeight, TheDictionaryFormDrawsKeysInTheDictionarysOrder) {
    // Magnet owns draw 0, Hammer 1 and 2, Undo 3. Sorted by key, Hammer would come first, so the
    // expected list also proves that the dictionary's own order is used.
    OrderedDictionary<std::string, int> boosters{{"Magnet", 1}, {"Hammer", 2}, {"Undo", 1}};
    std::vector<std::string> drawn;
    for (int r = 0; r < 4; ++r) {
        ScriptedRandom random({r});
        ScopedRandom scope(random);
        drawn.push_back(OrvelTools::GetRandomWithWeight(boosters));
        // The first script has spent its only value, so the second implementation gets its own
        // generator with the same r.
        ScriptedRandom again({r});
        ScopedRandom scope2(again);
        EXPECT_EQ(VessikAPIExtension::GetRandomWithWeight(boosters), drawn.back());
    }
    EXPECT_EQ(drawn, (std::vector<std::string>{"Magnet", "Hammer", "Hammer", "Undo"}));
    // The list form can signal an empty input with -1; the dictionary form returns a key and
    // throws instead.
    EXPECT_THROW(OrvelTools::GetRandomWithWeight(std::map<int, int>{}), std::out_of_range);
}

TEST(GetRandomWithWeight, TheGameGeneratorDrawsInProportion) {
    SharedRandom::Seed(12345);
    int counts[3] = {0, 0, 0};
    for (int i = 0; i < 30000; ++i) ++counts[OrvelTools::GetRandomWithWeight(std::vector<int>{1, 1, 2})];
    // A weight of 1 out of 4 gives 30000 / 4 = 7500 expected picks with a standard deviation of
    // about 75, so the margin of 400 is more than five deviations wide.
    EXPECT_NEAR(counts[0], 7500, 400);
    EXPECT_NEAR(counts[1], 7500, 400);
    EXPECT_NEAR(counts[2], 15000, 500);
}

}  // namespace
}  // namespace quell
