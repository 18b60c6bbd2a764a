/*
 * Tests the holders that ActionManager wraps around callbacks: GetAction for calls without a
 * result and GetFunc for calls with one. A holder forwards Invoke to its callback until Release,
 * after which Invoke does nothing or returns a default value. The later tests cover callbacks that
 * release or destroy their own holder in the middle of a call.
 */
#include "core/actions/ActionManager.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "tests/support/CapturedLog.h"

namespace quell {
namespace {

TEST(ActionManager, AnActionHolderCallsUntilReleasedAndThenDoesNothing) {
    int calls = 0;
    auto action = ActionManager::GetAction([&] { ++calls; });
    action->Invoke();
    action->Invoke();
    action->Release();
    action->Invoke();
    action->Release();  // harmless
    EXPECT_EQ(calls, 2);

    auto empty = ActionManager::GetAction(nullptr);
    EXPECT_NO_THROW(empty->Invoke());
}

TEST(ActionManager, ReleaseDropsTheCallbackAndWhatItHolds) {
    auto payload = std::make_shared<int>(7);
    std::weak_ptr<int> watch = payload;
    auto action = ActionManager::GetAction<int>([payload](const int& v) { *payload += v; });
    // The callback now holds the only reference, so the weak pointer shows exactly when the holder
    // lets go of it. The call turns 7 into 7 + 3 = 10.
    payload.reset();
    action->Invoke(3);
    EXPECT_EQ(*watch.lock(), 10);
    action->Release();
    EXPECT_TRUE(watch.expired());
    action->Invoke(1);
}

TEST(ActionManager, HoldersOfOneCallbackAreIndependent) {
    std::string seen;
    std::function<void(const std::string&)> append = [&](const std::string& s) { seen += s; };
    // Both holders are made from the same std::function, so only a holder's own state can explain
    // why "x" is lost and "y" arrives.
    auto first = ActionManager::GetAction<std::string>(append);
    auto second = ActionManager::GetAction<std::string>(append);
    EXPECT_NE(first.get(), second.get());
    first->Release();
    first->Invoke("x");
    second->Invoke("y");
    EXPECT_EQ(seen, "y");
}

TEST(ActionManager, AFunctionHolderGivesTheResultAndAValueInitialisedOneWhenEmpty) {
    bool ready = false;
    auto condition = ActionManager::GetFunc<bool>([&] { return ready; });
    EXPECT_FALSE(condition->Invoke());
    ready = true;
    EXPECT_TRUE(condition->Invoke());
    condition->Release();
    // Capturing starts after the release, so the single line comes from invoking the empty holder.
    testing::CapturedLog log;
    EXPECT_FALSE(condition->Invoke());
    EXPECT_EQ(log.lines.size(), 1u);
}

}  // namespace
}  // namespace quell

namespace quell {
namespace {

TEST(ActionManager, AHolderReleasedFromItsOwnCallbackFinishesTheCall) {
    std::unique_ptr<IDelegateAction<>> holder;
    std::string seen;
    std::string text = "a long enough text to live on the heap, not in a small buffer";
    // The text is captured by copy and lives inside the closure. If Release destroyed the closure
    // during the call, the next statement would read freed memory.
    holder = ActionManager::GetAction([&, text] {
        holder->Release();
        seen = text;  // the captured text must still be alive here
    });
    holder->Invoke();
    EXPECT_EQ(seen, text);
    holder->Invoke();  // released: nothing happens
}

TEST(ActionManager, ACallbackKeepsItsStateFromCallToCall) {
    // The count lives in the mutable closure: 1, 2, then 3 gives true. Invoking a fresh copy each
    // time would stay at 1.
    auto counter = ActionManager::GetFunc<bool>([calls = 0]() mutable { return ++calls == 3; });
    EXPECT_FALSE(counter->Invoke());
    EXPECT_FALSE(counter->Invoke());
    EXPECT_TRUE(counter->Invoke());

    int last = 0;
    auto action = ActionManager::GetAction([&last, n = 0]() mutable { last = ++n; });
    action->Invoke();
    action->Invoke();
    EXPECT_EQ(last, 2);
}

TEST(ActionManager, AHolderDestroyedByItsOwnCallbackFinishesTheCall) {
    std::unique_ptr<IDelegateAction<int>> holder;
    std::string seen;
    std::string text = "a long enough text to live on the heap, not in a small buffer";
    holder = ActionManager::GetAction<int>([&, text](const int&) {
        // Deletes the holder while its Invoke is still on the stack, so Invoke has to keep the
        // callable alive by itself and touch no member after the call.
        holder.reset();
        seen = text;
    });
    holder->Invoke(1);
    EXPECT_EQ(seen, text);
    EXPECT_EQ(holder, nullptr);
}

}  // namespace
}  // namespace quell
