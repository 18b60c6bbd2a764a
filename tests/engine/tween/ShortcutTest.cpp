/*
 * Exercises the ready-made tweens for moving, scaling, rotating, punching, shaking and jumping a
 * node, plus the bare progress tween. The fixture holds an engine and one node seen both as a
 * Transform and as a RectTransform; tests start a shortcut, step the engine, and compare the node
 * with a position worked out by hand. Run only advances time, while Sample also records a reading
 * after every step for motions judged along their path. Sources of randomness are passed in, which
 * makes the shakes repeatable.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <vector>

#include <glm/geometric.hpp>

#include "engine/scene/GameObject.h"
#include "engine/scene/RectTransform.h"
#include "engine/scene/Transform.h"
#include "engine/tween/TweenEngine.h"
#include "engine/tween/TweenRandom.h"
#include "engine/tween/Tweens.h"

namespace engine {
namespace {

constexpr float kEps = 1e-4f;

// Always the same draw: shows how directions follow from the randomness alone.
class FixedRandom : public TweenRandom {
public:
    explicit FixedRandom(float value) : value_(value) {}
    // Clamping keeps the draw inside the requested range: a value of 0 comes back as 0 whenever
    // the range contains it, and as the nearer bound otherwise.
    float Range(float min, float max) override { return std::clamp(value_, min, max); }

private:
    float value_;
};

class ShortcutTest : public ::testing::Test {
public:
    void Run(float seconds, float dt = 0.125f) {
        // Without the small slack, a sum of steps that lands just under the goal would run one
        // step too many.
        for (float t = 0.0f; t < seconds - 1e-6f; t += dt) engine.Step(dt, dt);
    }
    // Steps to the end, noting the value after every step.
    std::vector<glm::vec3> Sample(float seconds, const std::function<glm::vec3()>& read, float dt = 0.0625f) {
        std::vector<glm::vec3> out;
        for (float t = 0.0f; t < seconds - 1e-6f; t += dt) {
            engine.Step(dt, dt);
            out.push_back(read());
        }
        return out;
    }
    // Widened to three components so anchored positions can share ExpectNear and Sample with the
    // other readings.
    glm::vec3 Anchor() const { return glm::vec3(rect.anchoredPosition(), 0.0f); }

    TweenEngine engine;
    // Must stay above the two references, as members are initialised in declaration order and both
    // are bound through the node.
    GameObject node{"node", true};
    RectTransform& rect = *node.rectTransform();
    Transform& transform = node.transform();
};

void ExpectNear(glm::vec3 a, glm::vec3 b, float eps = kEps) {
    EXPECT_NEAR(a.x, b.x, eps);
    EXPECT_NEAR(a.y, b.y, eps);
    EXPECT_NEAR(a.z, b.z, eps);
}

TEST_F(ShortcutTest, MovesAndScalesReachTheirGoalsAndTargetWhatTheyAnimate) {
    struct Case {
        const char* name;
        // The fixture is passed in rather than captured, so a row needs nothing but its own data.
        std::function<Tween(ShortcutTest&)> make;
        std::function<glm::vec3(ShortcutTest&)> read;
        glm::vec3 expected;
    } cases[] = {
        {"Move",
         [](ShortcutTest& f) {
             return tweens::Move(f.transform, {1, 2, 3}, 1);
         },
         [](ShortcutTest& f) { return f.transform.position(); },
         {1, 2, 3}},
        {"LocalMove",
         [](ShortcutTest& f) {
             return tweens::LocalMove(f.transform, {4, 5, 0}, 1);
         },
         [](ShortcutTest& f) { return f.transform.localPosition(); },
         {4, 5, 0}},
        {"AnchorPos",
         [](ShortcutTest& f) {
             return tweens::AnchorPos(f.rect, {7, 8}, 1);
         },
         [](ShortcutTest& f) { return f.Anchor(); },
         {7, 8, 0}},
        {"Scale",
         [](ShortcutTest& f) { return tweens::Scale(f.transform, 2.0f, 1); },
         [](ShortcutTest& f) { return f.transform.localScale(); },
         {2, 2, 2}},
        {"Scale3",
         [](ShortcutTest& f) {
             return tweens::Scale(f.transform, {1.25f, 1.25f, 1}, 1);
         },
         [](ShortcutTest& f) { return f.transform.localScale(); },
         {1.25f, 1.25f, 1}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Puts the node back before each row, because they share it and a goal left over from the
        // previous row could pass for this one's work.
        rect.SetAnchoredPosition({0, 0});
        transform.SetLocalScale(glm::vec3(1.0f));
        Tween t = c.make(*this);
        // Anchored moves report the transform as their target too, not the RectTransform they were
        // given, so one address finds the tweens of a node whichever shortcut made them.
        EXPECT_EQ(t.target(), &transform);
        Run(1.0f);
        ExpectNear(c.read(*this), c.expected);
    }
}

TEST_F(ShortcutTest, PerAxisMovesTouchOnlyTheirAxisAndCompose) {
    rect.SetAnchoredPosition({1, 1});
    tweens::AnchorPosX(rect, 10, 1).SetEase(Ease::Linear);
    tweens::AnchorPosY(rect, -10, 0.5f).SetEase(Ease::Linear);
    Run(0.5f);
    // From (1, 1), half of the 9 units along x gives 5.5, while the shorter y tween has already
    // arrived.
    ExpectNear(Anchor(), {5.5f, -10, 0});
    // The first x tween is still heading for 10 and ends in the same step as this one. The
    // expected 0 depends on the tween made later writing last.
    tweens::LocalMoveX(transform, 0, 0.5f);
    tweens::MoveY(transform, 3, 0.5f);
    Run(0.5f);
    ExpectNear(transform.localPosition(), {0, 3, 0});
}

TEST_F(ShortcutTest, RotationsGoTheShortWayOrTheWholeWay) {
    tweens::LocalRotateZ(transform, 270, 1).SetEase(Ease::Linear);
    Run(0.5f);
    // From 0, the goal of 270 is nearest as -90, so half-way is -45 and not 135.
    EXPECT_NEAR(transform.localEulerAngles().z, -45.0f, 1e-3f);
    // Finishes the first rotation, so that it no longer writes the angle the next part resets.
    Run(0.5f);

    transform.SetLocalEulerAngles({0, 0, 0});
    tweens::RotateZ(transform, -360, 2, RotateMode::Full).SetEase(Ease::Linear).SetLoops(-1);
    Run(0.5f);
    EXPECT_NEAR(transform.eulerAngles().z, -90.0f, 1e-3f);
    Run(2.25f);
    // 2.75 s in total is 0.75 s into the second turn: 0.75 / 2 * -360 = -135. The reading stays
    // within half a turn of 0, so completed turns don't show.
    EXPECT_NEAR(transform.eulerAngles().z, -90.0f - 45.0f, 1e-3f);
}

TEST_F(ShortcutTest, PunchesSwingAboutTheStartAndSettleThere) {
    transform.SetLocalScale(glm::vec3(1.0f));
    auto scale = [this] { return transform.localScale(); };
    // Three swings (+0.5, -1/3, +1/6) on legs of 0.1 s.
    tweens::PunchScale(transform, {0.5f, 0.5f, 0}, 0.5f, 6, 1.0f).SetEase(Ease::Linear);
    std::vector<glm::vec3> swings = Sample(0.5f, scale, 0.025f);
    // Seeds lie outside the range of the swings, so real samples replace them both.
    float most = 0, least = 2;
    for (auto& s : swings) {
        most = std::max(most, s.x);
        least = std::min(least, s.x);
        // Exact comparison: an axis with zero punch must not pick up even a rounding error.
        EXPECT_EQ(s.z, 1.0f);
    }
    EXPECT_NEAR(most, 1.5f, 0.05f);
    // The second swing reaches 1 - 1/3 = 0.67, so 0.75 leaves room for the peak falling between
    // samples.
    EXPECT_LT(least, 0.75f);  // elastic: swings back past the start
    ExpectNear(scale(), glm::vec3(1.0f));

    // No elasticity: it never goes behind where it started.
    transform.SetLocalEulerAngles({0, 0, 0});
    tweens::PunchRotation(transform, {0, 0, 7}, 0.5f, 10, 0.0f);
    for (auto& e : Sample(0.5f, [this] { return transform.localEulerAngles(); })) EXPECT_GE(e.z, -1e-3f);
    EXPECT_NEAR(transform.localEulerAngles().z, 0.0f, 1e-3f);
}

TEST_F(ShortcutTest, ShakesStayWithinTheirStrengthAndEndWhereTheyStarted) {
    rect.SetAnchoredPosition({100, 100});
    // Two generators with one seed must give identical paths. The runs follow each other on the
    // same node, which works because a shake ends where it began.
    SeededTweenRandom first(7), second(7);
    std::vector<std::vector<glm::vec3>> runs;
    for (TweenRandom* random : {static_cast<TweenRandom*>(&first), static_cast<TweenRandom*>(&second)}) {
        tweens::ShakeAnchorPos(rect, 0.5f, 40,
                               {.vibrato = 10, .randomness = 90, .fadeOut = true, .random = random});
        runs.push_back(Sample(0.5f, [this] { return Anchor(); }));
        ExpectNear(Anchor(), {100, 100, 0});
    }
    EXPECT_EQ(runs[0], runs[1]);
    bool moved = false;
    for (auto& p : runs[0]) {
        EXPECT_LE(std::abs(p.x - 100), 40.0f + kEps);
        EXPECT_LE(std::abs(p.y - 100), 40.0f + kEps);
        // Guards against a shake that does nothing, which would satisfy the bounds above.
        moved |= glm::length(p - glm::vec3(100, 100, 0)) > 5.0f;
    }
    EXPECT_TRUE(moved);

    // Without randomness each jolt goes the opposite way of the last.
    FixedRandom still(0.0f);
    rect.SetAnchoredPosition({0, 0});
    // Four jolts and the return make five equal legs in 1 s, so sampling every 0.2 s reads the
    // extremes themselves. With fading off they keep the full strength of 10.
    tweens::ShakeAnchorPos(rect, 1, {10, 0},
                           {.vibrato = 4, .randomness = 0, .fadeOut = false, .random = &still})
        .SetEase(Ease::Linear);
    std::vector<float> xs;
    for (auto& p : Sample(
             1, [this] { return Anchor(); }, 0.2f))
        xs.push_back(p.x);
    EXPECT_NEAR(xs[0], 10, kEps);  // 0.2 s: first jolt (legs of 0.2 s)
    EXPECT_NEAR(xs[1], -10, kEps);
    EXPECT_NEAR(xs[2], 10, kEps);
    EXPECT_NEAR(xs[3], -10, kEps);
    EXPECT_NEAR(xs[4], 0, kEps);

    // A single strength turns about the screen axis, the same way.
    tweens::ShakeRotation(transform, 1, 10,
                          {.vibrato = 4, .randomness = 0, .fadeOut = false, .random = &still})
        .SetEase(Ease::Linear);
    std::vector<float> zs;
    for (auto& e : Sample(
             1, [this] { return transform.localEulerAngles(); }, 0.2f))
        zs.push_back(e.z);
    EXPECT_NEAR(zs[0], 10, 1e-3f);
    EXPECT_NEAR(zs[1], -10, 1e-3f);
    EXPECT_NEAR(zs[4], 0, 1e-3f);
}

TEST_F(ShortcutTest, JumpsHopToTheGoal) {
    tweens::AnchorJump(rect, {100, 0}, 50, 2, 1).SetEase(Ease::Linear);
    Run(0.25f);
    // Two hops share the second, so 0.25 s is the top of the first: a quarter of the way across at
    // the full height of 50.
    ExpectNear(Anchor(), {25, 50, 0});
    Run(0.25f);
    ExpectNear(Anchor(), {50, 0, 0});
    Run(0.125f);
    // A quarter into the second hop, the arc stands at 4 * 0.25 * 0.75 = 0.75 of its height, which
    // is 37.5.
    ExpectNear(Anchor(), {62.5f, 37.5f, 0});
    Run(0.375f);
    ExpectNear(Anchor(), {100, 0, 0});

    // A jump in place, relative to wherever the node is.
    transform.SetPosition({5, 5, 0});
    tweens::Jump(transform, {0, 0, 0}, 0.2f, 1, 0.5f).SetRelative().SetEase(Ease::Linear);
    Run(0.25f);
    // Relative to (5, 5), a zero offset keeps the ground where it is, and half-time shows the full
    // 0.2 of height.
    ExpectNear(transform.position(), {5, 5.2f, 0});
    Run(0.25f);
    ExpectNear(transform.position(), {5, 5, 0});
}

TEST_F(ShortcutTest, ProgressHandsTheEasedFractionToItsStepAndDiesWithItsTarget) {
    std::vector<float> seen;
    tweens::Progress(
        1, [&](float t) { seen.push_back(t); }, &transform)
        .SetEase([](float t) { return t * t; });
    Run(0.5f, 0.25f);
    // Steps of 0.25 s squared give 0.0625 and 0.25, both exact in binary, so plain equality holds.
    EXPECT_EQ(seen, (std::vector<float>{0.0625f, 0.25f}));
    EXPECT_TRUE(tweens::IsTweening(&transform));
    EXPECT_EQ(tweens::Kill(&transform), 1);
    // Time goes on after the kill, and the list must not grow.
    Run(1.0f);
    EXPECT_EQ(seen.size(), 2u);
}

}  // namespace
}  // namespace engine
