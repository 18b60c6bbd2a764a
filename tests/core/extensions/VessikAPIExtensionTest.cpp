/*
 * Checks the helper functions for parsing, random picks, callbacks and visibility, then the bridge
 * that turns a tween's completion into an observable. Nothing depends on chance or on a clock:
 * random draws come from a script installed through ScopedRandom, and tweens advance when the
 * fixture steps its engine by hand.
 */
#include <gtest/gtest.h>

#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "core/extensions/VessikEvents.h"
#include "core/random/ScriptedRandom.h"
#include "core/tools/VessikAPIExtension.h"
#include "engine/scene/GameObject.h"
#include "engine/tween/TweenEngine.h"
#include "engine/tween/Tweens.h"

namespace quell::LoomFramework {
namespace {

using X = VessikAPIExtension;

TEST(VessikAPIExtension, ToIntGivesTheDefaultForAnythingButADecimalInteger) {
    struct Case {
        const char* text;
        int expected;
    };
    // Surrounding blanks and a single leading sign are accepted. Trailing characters, a doubled
    // sign and a hex prefix give the default, and so does 99999999999, which does not fit a 32-bit
    // int.
    const Case cases[] = {{"12", 12}, {" -7 ", -7}, {"+3", 3},           {"12a", -1},
                          {"", -1},   {"+-3", -1},  {"99999999999", -1}, {"0x10", -1}};
    for (const Case& c : cases) EXPECT_EQ(X::ToInt(c.text, -1), c.expected) << '"' << c.text << '"';
}

TEST(VessikAPIExtension, RandomPicksDrawFromTheWholeListOrItsFirstEntries) {
    // The draws act as indexes: 1 picks "b", the oversized 9 comes out as the last index, 2, and
    // picks "c", and 0 picks "a".
    ScriptedRandom random({1, 9, 0, 0});
    ScopedRandom scope(random);
    const std::vector<std::string> list{"a", "b", "c"};
    EXPECT_EQ(X::GetRandom(list), "b");
    EXPECT_EQ(X::GetRandom(list, 10), "c");  // more than the list: the whole list
    EXPECT_EQ(X::GetRandom(list, 2), "a");
    // The upper bound of a request is exclusive and is the smaller of the list size and the given
    // count: asking for 10 of three entries still draws from {0, 3}.
    EXPECT_EQ(random.intRequests(), (std::vector<std::pair<int, int>>{{0, 3}, {0, 3}, {0, 2}}));
    EXPECT_THROW(X::GetRandom(std::vector<int>{}), std::out_of_range);

    std::vector<int> deck{1, 2, 3, 4};
    ScriptedRandom draws({0, 0, 0});
    // This inner scope takes over from the one above, so the shuffle draws from its own script.
    // The deck goes 1234, 4231, 3241, 2341 while the range shrinks from 4 to 2.
    ScopedRandom shuffleScope(draws);
    X::Shuffle(deck);  // swaps 0<->3, 0<->2, 0<->1
    EXPECT_EQ(deck, (std::vector<int>{2, 3, 4, 1}));
    EXPECT_EQ(draws.intRequests(), (std::vector<std::pair<int, int>>{{0, 4}, {0, 3}, {0, 2}}));
}

TEST(VessikAPIExtension, SmallHelpersDoWhatTheySay) {
    std::vector<int> grows{1, 2};
    std::vector<int> seen;
    // The callback takes the value by copy, so the push_back may move the vector's storage without
    // harming v.
    X::ForEach(grows, [&](int i, int v) {
        seen.push_back(v);
        if (i == 0) grows.push_back(3);  // the count is read again before each call
    });
    EXPECT_EQ(seen, (std::vector<int>{1, 2, 3}));

    int ran = 0;
    EXPECT_TRUE(X::Do(true, [&] { ++ran; }));
    EXPECT_FALSE(X::Do(false, [&] { ++ran; }));
    EXPECT_EQ(ran, 1);
    EXPECT_FLOAT_EQ(X::D2R(180.0f), 3.14159265f);
    EXPECT_FLOAT_EQ(X::R2D(3.14159265f), 180.0f);

    engine::GameObject node("node");
    auto* component = node.AddComponent<engine::Component>();
    // Hide and Show act on the game object that owns the component, which is why the node's flag
    // is checked. A null component is accepted.
    X::Hide(component);
    EXPECT_FALSE(node.activeSelf());
    X::Show(component);
    EXPECT_TRUE(node.activeSelf());
    X::Hide(nullptr);

    const int* none = nullptr;
    auto some = std::make_shared<int>(1);
    EXPECT_TRUE(X::IsNull(none));
    EXPECT_TRUE(X::IsNotNull(some));

    VessikEvents::CommonMessagePanel plain;
    EXPECT_TRUE(plain.Title.empty() && plain.Content.empty());
    plain.Callback();  // an empty action by default
    VessikEvents::CommonMessagePanel shown(true, "Title", "Body", [&] { ++ran; });
    shown.Callback();
    EXPECT_EQ(ran, 2);
}

class TweenCompletion : public ::testing::Test {
protected:
    void Steps(int n) {
        for (int i = 0; i < n; ++i) tweens.Step(0.1f, 0.1f);
    }
    engine::TweenEngine tweens;
};

TEST_F(TweenCompletion, EmitsTheTweenOnceWhenItCompletes) {
    // Progress is not handed an engine, yet stepping the fixture's engine advances the tween. With
    // a length of 0.3, two steps reach 0.2 and must not emit; four more pass the end, and the
    // count must stay at 1.
    engine::Tween tween = engine::tweens::Progress(0.3f, [](float) {});
    TweenCompleteObservable completed = X::OnCompleteAsObservable(tween);
    int emitted = 0;
    Subscription subscription = completed.Subscribe([&](const engine::TweenHandle& t) {
        ++emitted;
        EXPECT_TRUE(t == tween);
    });
    Steps(2);
    EXPECT_EQ(emitted, 0);
    Steps(4);
    EXPECT_EQ(emitted, 1);
    subscription.Dispose();  // after completion: nothing to kill
}

TEST_F(TweenCompletion, EndingTheSubscriptionFirstKillsTheTweenAndAKilledTweenNeverEmits) {
    engine::Tween early = engine::tweens::Progress(1.0f, [](float) {});
    engine::Tween killed = engine::tweens::Progress(1.0f, [](float) {});
    int emitted = 0;
    Subscription a =
        X::OnCompleteAsObservable(early).Subscribe([&](const engine::TweenHandle&) { ++emitted; });
    Subscription b =
        X::OnCompleteAsObservable(killed).Subscribe([&](const engine::TweenHandle&) { ++emitted; });
    Steps(1);
    // Disposing the handle kills the tween itself, not just the callback.
    a.Dispose();
    EXPECT_FALSE(early.IsActive());
    killed.Kill();
    // Twenty steps add 2.0, twice the length of either tween, so one that was still alive would
    // have completed and emitted.
    Steps(20);
    EXPECT_EQ(emitted, 0);
}

}  // namespace
}  // namespace quell::LoomFramework
