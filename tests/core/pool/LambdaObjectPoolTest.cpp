/*
 * Exercises the pooled callback holders and the two-key dictionary. A LambdaObject keeps an action
 * with its arguments until Execute or OnRelease, and LambdaObjectPool hands holders out and takes
 * them back by their exact type.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "core/pool/LambdaObject.h"
#include "core/pool/LambdaObjectPool.h"
#include "core/pool/MultiKeyDictionary.h"
#include "tests/support/CapturedLog.h"

namespace quell {
namespace {

using Triple = LambdaObject<int, std::string, float>;

// Values given to Execute replace the stored ones for good, and the rest keep their last value.
// After "b" is stored, Execute(2, 1.5f) gives "2b15"; after "c" and 2.0 the 2 is still there,
// giving "2c20".
TEST(LambdaObject, ExecuteFormsStoreTheGivenValuesThenCallWithAll) {
    std::vector<std::string> calls;
    Triple holder;
    holder.Init(1, "a", 0.5f, [&](int i, std::string s, float f) {
        calls.push_back(std::to_string(i) + s + std::to_string(static_cast<int>(f * 10)));
    });
    holder.Execute();
    holder.Execute(std::string("b"));
    holder.Execute(2, 1.5f);
    holder.Execute(std::string("c"), 2.0f);
    holder.Execute(3, std::string("d"), 0.0f);
    EXPECT_EQ(calls, (std::vector<std::string>{"1a5", "1b5", "2b15", "2c20", "3d0"}));
}

TEST(LambdaObject, AReleasedHolderKeepsNothingAndDoesNothing) {
    auto kept = std::make_shared<int>(5);
    int calls = 0;
    LambdaObject<std::shared_ptr<int>> holder;
    holder.Init(kept, [&](std::shared_ptr<int>) { ++calls; });
    holder.OnRelease();
    holder.Execute();
    EXPECT_EQ(calls, 0);
    // Only `kept` itself still owns the int, so the release dropped the stored copy as well.
    EXPECT_EQ(kept.use_count(), 1);
}

struct Derived : LambdaObject<int> {};

TEST(LambdaObjectPool, HoldersGoBackToThePoolOfTheirExactType) {
    auto& pool = LambdaObjectPool<LambdaObject<int>>::Instance();
    LambdaObject<int>* holder = pool.Get();
    holder->Init(4, [](int) {});
    // The pool is one shared instance that other code may have filled, so the count is compared
    // with its earlier value and not with a fixed number.
    const int idle = pool.cache.countInactive();
    LambdaObjectPool<>::Release(holder);
    EXPECT_EQ(pool.cache.countInactive(), idle + 1);
    EXPECT_EQ(holder->action, nullptr) << "released holders are cleared";
    EXPECT_EQ(pool.Get(), holder);

    testing::CapturedLog log;
    // Derived is a LambdaObject<int> by inheritance, yet it must not enter that pool: it lives on
    // the stack and would be handed out after the test ended.
    Derived stranger;
    LambdaObjectPool<>::Release(&stranger);
    EXPECT_TRUE(log.lines.empty()) << "a type without a pool is dropped silently";
    pool.Release(holder);
}

TEST(MultiKeyDictionary, ContainsKeyCreatesNothingAndItemAccessCreatesTheInnerMap) {
    MultiKeyDictionary<std::string, int, float> dict;
    EXPECT_FALSE(dict.ContainsKey("a", 1));
    EXPECT_TRUE(dict.empty());
    // Reading through the first key already inserts an empty inner map, which is why the size
    // becomes 1 before any value is stored.
    EXPECT_TRUE(dict["a"].empty());
    EXPECT_EQ(dict.size(), 1u);
    dict["a"][1] = 2.0f;
    EXPECT_TRUE(dict.ContainsKey("a", 1));
    EXPECT_FALSE(dict.ContainsKey("a", 2));
}

}  // namespace
}  // namespace quell
