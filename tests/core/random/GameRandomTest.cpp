/*
 * Checks the seeded generator for repeatable sequences and range limits, then the shared source
 * that a scope object can replace. ScriptedRandom feeds fixed numbers through that shared access
 * point, and ScopedRandom puts the earlier source back when its block ends.
 */
#include "core/random/GameRandom.h"

#include <gtest/gtest.h>

#include <limits>
#include <vector>

#include "core/random/ScriptedRandom.h"
#include "core/random/SharedRandom.h"

namespace quell {
namespace {

TEST(GameRandom, ASeedGivesTheSameSequence) {
    GameRandom a(42), b(42), c(43);
    std::vector<int> da, db, dc;
    for (int i = 0; i < 20; ++i) {
        da.push_back(a.Range(0, 1000));
        db.push_back(b.Range(0, 1000));
        dc.push_back(c.Range(0, 1000));
    }
    EXPECT_EQ(da, db);
    EXPECT_NE(da, dc);
    // Both generators have already drawn 20 numbers. Seeding discards that position, so they agree
    // again from the next draw.
    a.Seed(7);
    b.Seed(7);
    EXPECT_EQ(a.Range(0, 1 << 30), b.Range(0, 1 << 30));
}

TEST(GameRandom, DrawsStayInTheirRanges) {
    GameRandom random(1);
    bool sawMin = false, sawMax = false;
    for (int i = 0; i < 2000; ++i) {
        // The upper end is excluded: Range(-3, 4) yields the seven values -3 to 3. The fixed seed
        // keeps the outcome of both end checks repeatable.
        const int v = random.Range(-3, 4);
        ASSERT_GE(v, -3);
        ASSERT_LT(v, 4);
        sawMin |= v == -3;
        sawMax |= v == 3;
        const float f = random.NextFloat01();
        ASSERT_GE(f, 0.0f);
        ASSERT_LT(f, 1.0f);
        const float g = random.Range(-1.0f, 1.0f);
        ASSERT_GE(g, -1.0f);
        ASSERT_LE(g, 1.0f);
    }
    EXPECT_TRUE(sawMin && sawMax);
    EXPECT_EQ(random.Range(5, 5), 5);
    // An empty or reversed range returns its first argument.
    EXPECT_EQ(random.Range(5, 2), 5);
    // This span is 4294967295, too wide for a signed int, so a plain subtraction would overflow.
    const int wide = random.Range(std::numeric_limits<int>::min(), std::numeric_limits<int>::max());
    EXPECT_LT(wide, std::numeric_limits<int>::max());
}

TEST(SharedRandom, AScopedSourceReplacesTheBuiltInAndRestoresIt) {
    IRandom* builtIn = &SharedRandom::Get();
    {
        ScriptedRandom scripted({4, 100});
        ScopedRandom scope(scripted);
        EXPECT_EQ(&SharedRandom::Get(), &scripted);
        EXPECT_EQ(SharedRandom::Get().Range(0, 10), 4);
        EXPECT_EQ(SharedRandom::Get().Range(0, 10), 9);  // clamped into the asked range
        EXPECT_EQ(SharedRandom::Get().Range(3, 10), 3);  // script exhausted
        {
            ScriptedRandom inner;
            // Scopes nest and must end in reverse order, each restoring the source it found.
            ScopedRandom nested(inner);
            EXPECT_EQ(&SharedRandom::Get(), &inner);
        }
        EXPECT_EQ(&SharedRandom::Get(), &scripted);
    }
    EXPECT_EQ(&SharedRandom::Get(), builtIn);
}

}  // namespace
}  // namespace quell
