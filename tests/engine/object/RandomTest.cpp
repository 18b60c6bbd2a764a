#include "engine/object/Random.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <limits>
#include <set>
#include <vector>

namespace engine {
namespace {

// The generator's own published check values, then this engine's draws for one seed: a change of
// standard library or a rewrite that shifts any draw fails here, not in a replay far away.
TEST(Random, TheFirstDrawsForASeedArePinned) {
    Random published(42, 54);
    std::vector<std::uint32_t> raw;
    for (int i = 0; i < 6; ++i) raw.push_back(published.NextUInt32());
    EXPECT_EQ(raw, (std::vector<std::uint32_t>{0xa15c02b7u, 0x7b47f409u, 0xba1d3330u, 0x83d2f293u,
                                               0xbfa4784bu, 0xcbed606eu}));

    Random random(2024, 1);
    std::vector<int> ints;
    for (int i = 0; i < 4; ++i) ints.push_back(random.Range(0, 100));
    EXPECT_EQ(ints, (std::vector<int>{73, 9, 18, 62}));
    EXPECT_EQ(random.NextFloat01(), 0.00609999895f);
    EXPECT_EQ(random.NextFloat01(), 0.841634095f);
    EXPECT_EQ(random.NextFloat01(), 0.457896233f);
    EXPECT_FLOAT_EQ(random.Range(-5.0f, 5.0f), -4.5748992f);
    EXPECT_FLOAT_EQ(random.Range(-5.0f, 5.0f), -0.165934086f);

    // Seeding again starts the same sequence over.
    random.Seed(42, 54);
    EXPECT_EQ(random.NextUInt32(), 0xa15c02b7u);
}

TEST(Random, StreamsOfOneSeedDrawUnrelatedSequences) {
    Random a(7, 1), b(7, 2), again(7, 1);
    int same = 0;
    for (int i = 0; i < 64; ++i) {
        const std::uint32_t x = a.NextUInt32();
        same += x == b.NextUInt32();
        EXPECT_EQ(x, again.NextUInt32());
    }
    EXPECT_EQ(same, 0);
}

TEST(Random, IntegerDrawsStayInTheirRangeAndReachBothEnds) {
    struct Case {
        int min, max;
    } cases[] = {{0, 1},
                 {-3, 4},
                 {0, 6},
                 {-1000, -990},
                 {std::numeric_limits<int>::max() - 2, std::numeric_limits<int>::max()}};
    Random random(1, 3);
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "[" << c.min << ", " << c.max << ")");
        std::set<int> seen;
        for (int i = 0; i < 500; ++i) {
            const int v = random.Range(c.min, c.max);
            ASSERT_GE(v, c.min);
            ASSERT_LT(v, c.max);
            seen.insert(v);
        }
        EXPECT_EQ(static_cast<int>(seen.size()), c.max - c.min);
    }
    // Empty ranges give their lower end and a bound of 0 gives 0.
    EXPECT_EQ(random.Range(5, 5), 5);
    EXPECT_EQ(random.Range(5, 2), 5);
    EXPECT_EQ(random.NextBelow(0), 0u);
    EXPECT_EQ(random.NextBelow(1), 0u);
    // The whole int range is one draw, with no overflow.
    constexpr int kMin = std::numeric_limits<int>::min(), kMax = std::numeric_limits<int>::max();
    bool negative = false, positive = false;
    for (int i = 0; i < 64; ++i) {
        const int v = random.Range(kMin, kMax);
        ASSERT_LT(v, kMax);
        negative |= v < 0;
        positive |= v > 0;
    }
    EXPECT_TRUE(negative && positive);
}

// With a bound of three quarters of 2^32 a plain multiply would give every third value twice as
// often, and a plain modulo the lowest third twice as often; both show within a few thousand draws.
TEST(Random, BoundedDrawsAreUnbiased) {
    constexpr std::uint32_t kBound = 0xC0000000u;
    Random random(99, 5);
    constexpr int kDraws = 30000;
    int multipleOfThree = 0, lowestThird = 0;
    for (int i = 0; i < kDraws; ++i) {
        const std::uint32_t v = random.NextBelow(kBound);
        ASSERT_LT(v, kBound);
        multipleOfThree += v % 3 == 0;
        lowestThird += v < kBound / 3;
    }
    EXPECT_NEAR(multipleOfThree, kDraws / 3, 400);
    EXPECT_NEAR(lowestThird, kDraws / 3, 400);
}

TEST(Random, FloatDrawsKeepTheirEnds) {
    Random random(3, 8);
    for (int i = 0; i < 2000; ++i) {
        const float f = random.NextFloat01();
        ASSERT_GE(f, 0.0f);
        ASSERT_LT(f, 1.0f);
        const float up = random.Range(-2.0f, 3.0f);
        ASSERT_GE(up, -2.0f);
        ASSERT_LT(up, 3.0f);
        const float down = random.Range(3.0f, -2.0f);  // a reversed range runs down, still open at its end
        ASSERT_LE(down, 3.0f);
        ASSERT_GT(down, -2.0f);
        const float closed = random.RangeInclusive(-1.0f, 1.0f);
        ASSERT_GE(closed, -1.0f);
        ASSERT_LE(closed, 1.0f);
    }
    EXPECT_EQ(random.Range(4.0f, 4.0f), 4.0f);
    // This seed's first draw is the largest there is: the closed range reaches its top, and where
    // rounding would land a half-open draw on its end, it stays open.
    constexpr std::uint64_t kLargestFirstDraw = 72881112;
    EXPECT_EQ(Random(kLargestFirstDraw, 1).NextFloat01(), 1.0f - 0x1p-24f);
    EXPECT_EQ(Random(kLargestFirstDraw, 1).RangeInclusive(-1.0f, 1.0f), 1.0f);
    EXPECT_LT(Random(kLargestFirstDraw, 1).Range(0.01f, 0.01001f), 0.01001f);
    EXPECT_GT(Random(kLargestFirstDraw, 1).Range(0.01001f, 0.01f), 0.01f);
}

}  // namespace
}  // namespace engine
