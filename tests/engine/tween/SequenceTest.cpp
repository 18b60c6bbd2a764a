/*
 * Plays sequences of tweens and callbacks on a private engine and checks when each item starts,
 * what value it leaves and in which order completions arrive. The fixture's tweens animate named
 * floats in a map and record their start times and completions, so a test builds a timeline,
 * advances it with Run and compares those records. Run moves the clock before stepping the engine,
 * which is why callbacks see the end time of their step.
 */
#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "engine/tween/TweenEngine.h"
#include "engine/tween/Tweens.h"

namespace engine {
namespace {

class SequenceTest : public ::testing::Test {
protected:
    // Steps of 1/8 s; `clock` is the time at the end of the step being run.
    void Run(double seconds, float dt = 0.125f) {
        // The 1e-9 of slack keeps rounding in the summed clock from adding a step past the
        // requested time.
        for (double end = clock + seconds - 1e-9; clock < end;) {
            clock += dt;
            engine.Step(dt, dt);
        }
    }
    // A linear tween of values[name] to `end` that notes when it starts and completes.
    Tween Value(const std::string& name, float end, float duration) {
        // The lambdas copy the name because they outlive this call. A value not seen before starts
        // at 0, as the map's operator[] creates it on first read.
        return tweens::To([this, name] { return values[name]; },
                          [this, name](const float& v) { values[name] = v; }, end, duration)
            .SetEase(Ease::Linear)
            .OnStart([this, name] { starts[name] = clock; })
            .OnComplete([this, name] { log.push_back(name + " done"); });
    }
    TweenCallback Note(std::string what) {
        return [this, what] { log.push_back(what); };
    }

    TweenEngine engine;
    double clock = 0.0;
    std::map<std::string, float> values;
    std::map<std::string, double> starts;
    std::vector<std::string> log;
};

TEST_F(SequenceTest, AppendJoinInsertIntervalsAndPrependPlaceItemsOnTheTimeline) {
    Sequence s = Sequence::Create();
    // Offsets before the prepends: a and b at 0, c at 1.5, d at 0.25, end at 2.5. Prepending 1 s
    // and then 0.5 s moves them to 1.5, 1.5, 3, 1.75 and 4, with e at 0. The last Join lines f up
    // with the callback just inserted at 2.
    s.Append(Value("a", 1, 1.0f))
        .Join(Value("b", 1, 0.5f))
        .AppendInterval(0.5f)
        .Append(Value("c", 1, 1.0f))
        .Insert(0.25f, Value("d", 1, 0.5f))
        .AppendCallback(Note("end"))
        .PrependInterval(1.0f)
        .Prepend(Value("e", 1, 0.5f))
        .InsertCallback(2.0f, Note("mid"))
        .Join(Value("f", 1, 0.25f));
    EXPECT_FLOAT_EQ(s.Duration(), 4.0f);
    Run(4.0);
    // An item counts as started in the step that ends exactly on its offset. Only e differs: it
    // sits at 0, and the first step ends at 0.125.
    EXPECT_EQ(starts, (std::map<std::string, double>{
                          {"e", 0.125}, {"a", 1.5}, {"b", 1.5}, {"d", 1.75}, {"f", 2.0}, {"c", 3.0}}));
    // At 2.0 b ends and mid is due, and the ending tween reports first. The same holds at 4.0 for
    // c and end.
    EXPECT_EQ(log, (std::vector<std::string>{"e done", "b done", "mid", "d done", "f done", "a done",
                                             "c done", "end"}));
    EXPECT_FALSE(s.IsActive());
}

TEST_F(SequenceTest, QueuedTweensOfOneValueStartWhereThePreviousEnded) {
    Sequence::Create().Append(Value("x", 10, 1.0f)).Append(Value("x", 20, 1.0f));
    Run(1.5);
    // The second tween reads its start when its turn comes, so it runs from 10 to 20 and stands at
    // 15 half-way. Reading 0 when it was built would give 10.
    EXPECT_FLOAT_EQ(values["x"], 15.0f);
    Run(0.5);

    // One long step crosses both; each still plays its part in order.
    values["x"] = 0.0f;
    log.clear();
    Sequence::Create().Append(Value("x", 10, 1.0f)).Append(Value("x", 20, 1.0f).SetEase(Ease::OutQuad));
    engine.Step(5.0f, 5.0f);
    EXPECT_FLOAT_EQ(values["x"], 20.0f);
    EXPECT_EQ(log, (std::vector<std::string>{"x done", "x done"}));
}

// On the way back the callback at 1 s is crossed again and logs a second time, while the tween
// reports its completion only on the way forward. Both passes count as cycles.
TEST_F(SequenceTest, YoyoLoopsPlayTheTimelineBackAndCrossCallbacksBothWays) {
    int cycles = 0;
    Sequence::Create()
        .Append(Value("x", 10, 1.0f))
        .AppendCallback(Note("end"))
        .SetLoops(2, LoopType::Yoyo)
        .OnStepComplete([&] { ++cycles; });
    Run(1.0);
    EXPECT_FLOAT_EQ(values["x"], 10.0f);
    Run(0.5);
    EXPECT_FLOAT_EQ(values["x"], 5.0f);
    Run(0.5);
    EXPECT_FLOAT_EQ(values["x"], 0.0f);
    EXPECT_EQ(cycles, 2);
    EXPECT_EQ(log, (std::vector<std::string>{"x done", "end", "end"}));
}

TEST_F(SequenceTest, RestartLoopsRewindEveryItemToItsStart) {
    Sequence::Create()
        .PrependCallback(Note("top"))
        .Append(Value("x", 10, 1.0f))
        .Append(Value("y", 10, 1.0f))
        .SetLoops(2);
    Run(1.5);
    EXPECT_FLOAT_EQ(values["y"], 5.0f);
    // The time is now 2.25 s, a quarter second into the second cycle: x has begun again at 2.5,
    // and y must be back at 0 although its turn is still to come.
    Run(0.75);
    EXPECT_FLOAT_EQ(values["x"], 2.5f);
    EXPECT_FLOAT_EQ(values["y"], 0.0f);
    EXPECT_EQ(log, (std::vector<std::string>{"top", "x done", "y done", "top"}));
    Run(2.0);
    EXPECT_FLOAT_EQ(values["y"], 10.0f);
}

TEST_F(SequenceTest, ItsEaseBendsTheTimelineAndRestartRewindsEveryItem) {
    Sequence s = Sequence::Create();
    s.Append(Value("x", 10, 1.0f))
        .Append(Value("y", 10, 1.0f).SetLoops(2, LoopType::Yoyo))
        .SetEase(Ease::InQuad);
    Run(1.5);
    EXPECT_FLOAT_EQ(values["x"], 7.5f);  // half-way through the 3 s timeline, InQuad: at 0.75 s
    s.Restart();
    EXPECT_FLOAT_EQ(values["x"], 0.0f);
    s.SetEase(Ease::Linear);
    Run(2.5);
    EXPECT_FLOAT_EQ(values["y"], 5.0f);  // on its way back
    s.Rewind();
    EXPECT_FLOAT_EQ(values["x"], 0.0f);
    EXPECT_FLOAT_EQ(values["y"], 0.0f);
    // Rewinding also stops playback, so more time leaves x at its start.
    Run(1.0);
    EXPECT_FLOAT_EQ(values["x"], 0.0f);
}

TEST_F(SequenceTest, NestedSequencesPlayInsideTheirParentWhichAloneIsControlled) {
    Sequence inner = Sequence::Create();
    inner.Append(Value("a", 10, 1.0f)).AppendCallback(Note("inner end"));
    Sequence outer = Sequence::Create();
    // The join lines b up with the start of inner, both at 0.5 s. One cycle therefore lasts 1.5 s,
    // and two make the 3 s checked below.
    outer.AppendInterval(0.5f).Append(inner).Join(Value("b", 10, 0.5f)).SetLoops(2);
    EXPECT_TRUE(inner.IsNested());
    EXPECT_FLOAT_EQ(outer.Duration(), 3.0f);
    inner.Kill();  // refused: the outer sequence plays it
    inner.Pause();
    Run(1.0);
    EXPECT_FLOAT_EQ(values["a"], 5.0f);
    EXPECT_FLOAT_EQ(values["b"], 10.0f);
    Run(2.0);
    EXPECT_FLOAT_EQ(values["a"], 10.0f);
    EXPECT_EQ(std::count(log.begin(), log.end(), "inner end"), 2);
    EXPECT_FALSE(inner.IsActive());  // went with its parent
}

TEST_F(SequenceTest, OnlyUnplayedTweensJoinAndOnlyUnplayedSequencesChange) {
    Tween played = Value("p", 10, 1.0f);
    Sequence s = Sequence::Create();
    // This step makes both the tween and the empty sequence count as played before anything is
    // appended.
    Run(0.5);
    s.Append(Value("late", 10, 1.0f));  // the sequence has played: refused
    Sequence fresh = Sequence::Create();
    // Three refusals in a row: a tween already under way, the sequence itself, and a sequence that
    // has played. The duration stays 0, and the refused tween runs to its end on its own.
    fresh.Append(played).Append(fresh).Append(s);
    EXPECT_FLOAT_EQ(fresh.Duration(), 0.0f);
    EXPECT_FALSE(played.IsNested());
    Run(0.5);
    EXPECT_FLOAT_EQ(values["p"], 10.0f);
}

TEST_F(SequenceTest, KillWithCompletionFinishesEveryItemOnce) {
    Sequence s = Sequence::Create();
    s.Append(Value("x", 10, 1.0f))
        .Append(Value("y", 10, 1.0f))
        .AppendCallback(Note("end"))
        .OnComplete(Note("seq"));
    Run(0.5);
    // x is half-way and y hasn't begun, yet both reach their goals. Callbacks keep timeline order,
    // with the sequence's own completion last.
    s.Kill(true);
    EXPECT_FLOAT_EQ(values["x"], 10.0f);
    EXPECT_FLOAT_EQ(values["y"], 10.0f);
    EXPECT_EQ(log, (std::vector<std::string>{"x done", "y done", "end", "seq"}));
    Run(1.0);
    EXPECT_EQ(log.size(), 4u);
}

TEST_F(SequenceTest, ADestroyedTargetInsideGoesQuietWhileTheRestPlays) {
    auto die = GameObject::Create("die");
    GameObject owner("owner");
    Sequence s = Sequence::Create();
    s.Append(tweens::Scale(die->transform(), 2.0f, 1.0f)).Join(Value("x", 10, 1.0f)).SetTarget(&owner);
    Run(0.5);
    die.reset();
    Run(0.25);
    EXPECT_FLOAT_EQ(values["x"], 7.5f);
    // The count is 1 because the sequence is the single match for this target; the tweens nested
    // in it aren't counted.
    EXPECT_EQ(engine.Kill(&owner), 1);
    EXPECT_FALSE(s.IsActive());
}

}  // namespace
}  // namespace engine
