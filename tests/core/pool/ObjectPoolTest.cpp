/*
 * Tests ObjectPool, which makes elements on demand, keeps the idle ones on a stack and sheds some
 * when most lie unused, and ObjectPoolManager, the registry that sweeps or destroys the pools.
 * Counts tie the pool together: countAll covers both idle and handed-out elements. The fixture
 * supplies frames, a scene and a captured log, because shrinking depends on the frame and scene
 * objects are destroyed late. The registry is a singleton, so its tests empty it before and after.
 */
#include <gtest/gtest.h>

#include <memory>
#include <set>
#include <string>
#include <vector>

#include "core/pool/ObjectPool.h"
#include "core/pool/ObjectPoolManager.h"
#include "engine/app/Time.h"
#include "engine/scene/GameObject.h"
#include "tests/core/framework_support/AppFixture.h"

namespace quell {
namespace {

constexpr const char* kTwice = "Internal error. Trying to destroy object that is already released to pool.";

struct Element {
    int value = 0;
};

class ObjectPoolTest : public testing::AppFixture {
protected:
    // Takes n elements, then gives back all but `keepOut` of them.
    template <class T>
    std::vector<T*> Fill(ObjectPool<T>& pool, int n, int keepOut) {
        std::vector<T*> taken;
        for (int i = 0; i < n; ++i) taken.push_back(pool.Get());
        // All n are taken before the first release, so n elements really get made. The loop starts
        // at keepOut, so the first ones stay out and are returned.
        for (int i = keepOut; i < n; ++i) pool.Release(taken[static_cast<std::size_t>(i)]);
        taken.resize(static_cast<std::size_t>(keepOut));
        return taken;
    }
};

TEST_F(ObjectPoolTest, MakesWithTheDefaultConstructorAndReusesLastInFirstOut) {
    ObjectPool<Element> pool;
    Element* a = pool.Get();
    Element* b = pool.Get();
    ASSERT_NE(a, nullptr);
    EXPECT_NE(a, b);
    EXPECT_EQ(pool.countAll(), 2);
    EXPECT_EQ(pool.countActive(), 2);

    pool.Release(a);
    pool.Release(b);
    // A null release is ignored: the idle count below stays at two.
    pool.Release(nullptr);
    EXPECT_EQ(pool.countInactive(), 2);
    EXPECT_EQ(pool.Get(), b);
    EXPECT_EQ(pool.Get(), a);
    EXPECT_EQ(pool.countAll(), 2);
}

TEST_F(ObjectPoolTest, RunsTheCallbacksAndTheFactory) {
    std::vector<std::string> trace;
    // The callbacks come in the order get, release, factory, destroy. The factory sets 7 before
    // the get callback runs, so the trace shows 7 from its first entry.
    ObjectPool<Element> pool([&](Element* e) { trace.push_back("get " + std::to_string(e->value)); },
                             [&](Element* e) { trace.push_back("release " + std::to_string(e->value)); },
                             [&] {
                                 auto e = std::make_unique<Element>();
                                 e->value = 7;
                                 return e;
                             },
                             [&](Element* e) { trace.push_back("destroy " + std::to_string(e->value)); },
                             false);
    Element* e = pool.Get();
    pool.Release(e);
    pool.DestroyPool();
    EXPECT_EQ(trace, (std::vector<std::string>{"get 7", "release 7", "destroy 7"}));
    EXPECT_EQ(pool.countAll(), 0);
}

TEST_F(ObjectPoolTest, ShrinksToHalfTheIdleElementsOnlyWhenLargeAndMostlyIdle) {
    struct Case {
        int total, handedOut, inactiveAfter;
    };
    // Idle elements are halved, rounding down. With 11 made and 1 out, 10 idle become 5; with 20
    // made and 3 out, 17 become 8. With 4 of 20 out, exactly a fifth is in use and all 16 stay.
    const Case cases[] = {
        {10, 0, 10},                            // at most ten never shrink
        {11, 1, 5},  {30, 2, 14}, {20, 4, 16},  // a fifth in use is not below the shrink point
        {20, 3, 8},
    };
    for (const Case& c : cases) {
        ObjectPool<Element> pool({}, {}, {}, {}, false);
        Fill(pool, c.total, c.handedOut);
        pool.CheckShrink();
        EXPECT_EQ(pool.countInactive(), c.inactiveAfter) << c.total << " with " << c.handedOut << " out";
        EXPECT_EQ(pool.countAll(), c.inactiveAfter + c.handedOut);
    }
}

TEST_F(ObjectPoolTest, OnlyTheFirstReleaseOfAFrameMayShrink) {
    ObjectPool<Element> pool;
    Frames(1);
    // The first release happens with 10 of 11 still out, so nothing is shed. The other nine fall
    // in the same frame and do not check again, although the pool ends up mostly idle.
    std::vector<Element*> out = Fill(pool, 11, 1);
    EXPECT_EQ(pool.countAll(), 11) << "the first release of the frame found most elements in use";
    Frames(1);
    // First release of a new frame: all 11 are now idle, and half of them, rounded down, is 5.
    pool.Release(out[0]);
    EXPECT_EQ(pool.countAll(), 5);
}

TEST_F(ObjectPoolTest, ASecondReleaseIsReportedWhenOnTopAndNeverPushedAgain) {
    ObjectPool<Element> pool({}, {}, {}, {}, false);
    Element* a = pool.Get();
    Element* b = pool.Get();
    pool.Release(a);
    pool.Release(a);
    EXPECT_EQ(log.Count(engine::LogLevel::Error, kTwice), 1);
    EXPECT_EQ(pool.countInactive(), 1);

    pool.Release(b);
    pool.Release(a);  // no longer on top: no report, and still not pushed twice
    EXPECT_EQ(log.Count(engine::LogLevel::Error, kTwice), 1);
    EXPECT_EQ(pool.countInactive(), 2);
    // Two elements are idle, so the third Get has to make a new one. Had a been pushed twice, the
    // set would hold only two.
    std::set<Element*> handed{pool.Get(), pool.Get(), pool.Get()};
    EXPECT_EQ(handed.size(), 3u) << "one element must never be handed out twice";
}

TEST_F(ObjectPoolTest, RefusesAnElementItDidNotMake) {
    ObjectPool<Element> pool;
    Element stranger;
    // The stranger is on the stack, so the pool could neither own nor delete it. The refusal shows
    // as one log line.
    pool.Release(&stranger);
    EXPECT_EQ(pool.countInactive(), 0);
    EXPECT_EQ(log.lines.size(), 1u);
}

TEST_F(ObjectPoolTest, DestroyPoolLeavesHandedOutElementsCountedAndUsable) {
    ObjectPool<Element> pool({}, {}, {}, {}, false);
    std::vector<Element*> out = Fill(pool, 4, 1);
    // Only the three idle elements go. The one handed out stays in the count, so it can still be
    // released and then reused.
    pool.DestroyPool();
    EXPECT_EQ(pool.countAll(), 1);
    EXPECT_EQ(pool.countInactive(), 0);
    pool.Release(out[0]);
    EXPECT_EQ(pool.Get(), out[0]);
}

TEST_F(ObjectPoolTest, SceneElementsAreDestroyedInTheSceneAndSkippedOnceGone) {
    int made = 0;
    ObjectPool<engine::GameObject> pool(
        {}, {}, [&] { return scene().CreateObject("Pooled" + std::to_string(made++)); }, {}, false);
    // Eleven objects are idle and one is out. Shrinking keeps 5 idle, so 6 remain in the scene
    // once the frame has ended.
    Fill(pool, 12, 1);
    pool.CheckShrink();
    EXPECT_EQ(pool.countInactive(), 5);
    Frames(1);
    int alive = 0;
    scene().ForEachObject([&](engine::GameObject&) { ++alive; }, true);
    EXPECT_EQ(alive, 6) << "the shed objects are destroyed at the end of the frame";

    engine::GameObject* top = pool.Get();
    pool.Release(top);
    // Kills the object while it lies idle on top of the stack. Get has to drop the dead entry and
    // go on to the next, which lowers countAll from 6 to 5.
    scene().DestroyImmediate(top);
    EXPECT_NE(pool.Get(), nullptr);
    EXPECT_EQ(pool.countAll(), 5) << "the destroyed object was forgotten, not handed out";
}

TEST_F(ObjectPoolTest, ThePoolOfAClassWithoutDefaultConstructorNeedsAFactory) {
    struct Needy {
        explicit Needy(int v) : value(v) {}
        int value;
    };
    // With neither a default constructor nor a factory the pool cannot make anything: Get returns
    // null and the count is unchanged.
    ObjectPool<Needy> without;
    EXPECT_EQ(without.Get(), nullptr);
    EXPECT_EQ(without.countAll(), 0);
    ObjectPool<Needy> with({}, {}, [] { return std::make_unique<Needy>(3); });
    EXPECT_EQ(with.Get()->value, 3);
}

// Only counts the calls it receives. It signs off in its destructor because the registry is given
// plain pointers and must not keep one to a dead pool.
class CountingPool : public IPool {
public:
    ~CountingPool() override { ObjectPoolManager::Instance().RemoveFromPoolList(this); }
    void DestroyPool() override { ++destroyed; }
    void CheckShrink() override { ++shrunk; }
    int destroyed = 0, shrunk = 0;
};

class ObjectPoolManagerTest : public testing::AppFixture {
protected:
    ObjectPoolManagerTest() : registry(ObjectPoolManager::Instance()) {
        registry.ReleaseAllPool();
        // Allows single steps as long as the 119 s used below, which the usual limit of a third of
        // a second would cut short. The destructor puts that limit back for later tests.
        engine::Time::SetMaximumDeltaTime(1000.0f);
    }
    ~ObjectPoolManagerTest() override {
        registry.ReleaseAllPool();
        engine::Time::SetMaximumDeltaTime(1.0f / 3.0f);
    }
    void Wait(float seconds) {
        engine::Time::Advance(engine::Time::realtimeSinceStartup() + seconds, seconds);
    }

    ObjectPoolManager& registry;
};

TEST_F(ObjectPoolManagerTest, SweepsEveryPoolOnceTheCheckIntervalHasPassed) {
    CountingPool first, second;
    // Moves the clock on before OnInit, so the test shows that the interval runs from there: 119 s
    // later there is no sweep, and one more second completes the 120.
    Wait(5.0f);
    registry.OnInit();
    registry.AddToPoolList(&first);
    registry.AddToPoolList(&second);
    Wait(119.0f);
    registry.OnSlowUpdate(1.0f);
    EXPECT_EQ(first.shrunk, 0);
    Wait(1.0f);
    registry.OnSlowUpdate(1.0f);
    EXPECT_EQ(first.shrunk, 1);
    EXPECT_EQ(second.shrunk, 1);
    Wait(60.0f);
    registry.OnSlowUpdate(1.0f);
    EXPECT_EQ(first.shrunk, 1) << "the count starts again at each sweep";
}

TEST_F(ObjectPoolManagerTest, ResetDestroysEveryPoolAndForgetsThem) {
    CountingPool pool;
    registry.AddToPoolList(&pool);
    // The registry does not filter duplicates; each entry gets its own DestroyPool call.
    registry.AddToPoolList(&pool);
    registry.OnReset();
    EXPECT_EQ(pool.destroyed, 2) << "registered twice, destroyed twice";
    EXPECT_EQ(registry.poolCount(), 0u);
}

TEST_F(ObjectPoolManagerTest, APoolLeavesTheRegistryWhenItGoesAway) {
    {
        ObjectPool<Element> pool;
        // The pool entered the registry on construction, with no call from the test.
        EXPECT_EQ(registry.poolCount(), 1u);
    }
    EXPECT_EQ(registry.poolCount(), 0u);
    // The pool is gone by now, so a pointer left in the registry would be used after its lifetime
    // here.
    registry.OnReset();
}

}  // namespace
}  // namespace quell
