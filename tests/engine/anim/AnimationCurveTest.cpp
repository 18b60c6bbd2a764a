/*
 * Evaluates keyframe curves at chosen times and compares them with values worked out by hand. Keys
 * are written as time, value, incoming tangent and outgoing tangent, and a segment uses the
 * outgoing tangent of its left key with the incoming one of its right key. The tests move from
 * plain segments to edges and steps, then to the shorthand builders and JSON.
 */
#include <gtest/gtest.h>

#include <limits>

#include <nlohmann/json.hpp>

#include "engine/anim/AnimationCurve.h"

namespace engine {
namespace {

TEST(AnimationCurve, HermiteSegmentsMatchHandComputedValues) {
    // p(s) = h00 v0 + h10 dt m0 + h01 v1 + h11 dt m1 over one segment.
    const AnimationCurve tangents({{0, 1, 0, 2}, {1, 0, -1, 0}});
    EXPECT_FLOAT_EQ(tangents.Evaluate(0.0f), 1.0f);
    // With s = 0.25 the terms are 0.84375 * 1 + 0.140625 * 2 + 0 + 0.046875 = 1.171875.
    EXPECT_FLOAT_EQ(tangents.Evaluate(0.25f), 1.171875f);
    EXPECT_FLOAT_EQ(tangents.Evaluate(0.5f), 0.875f);
    EXPECT_FLOAT_EQ(tangents.Evaluate(1.0f), 0.0f);

    // A two-second segment scales the tangents by its length; flat tangents make a smoothstep.
    const AnimationCurve flat({{0, 0, 0, 0}, {2, 4, 0, 0}});
    // Time 0.5 of 2 seconds is s = 0.25, where h01 is 0.15625, and times 4 that gives 0.625.
    EXPECT_FLOAT_EQ(flat.Evaluate(0.5f), 0.625f);
    EXPECT_FLOAT_EQ(flat.Evaluate(1.0f), 2.0f);
    const AnimationCurve sloped({{0, 0, 0, 1}, {2, 0, 1, 0}});
    EXPECT_FLOAT_EQ(sloped.Evaluate(1.0f), 0.0f);     // h10 * 2 * 1 + h11 * 2 * 1 = 0.25 - 0.25
    EXPECT_FLOAT_EQ(sloped.Evaluate(0.5f), 0.1875f);  // 2 * (0.140625 - 0.046875)

    // The default curve of the widget tweens is the identity.
    const AnimationCurve identity({{0, 0, 0, 1}, {1, 1, 1, 0}});
    for (float t : {0.1f, 0.33f, 0.5f, 0.9f}) EXPECT_NEAR(identity.Evaluate(t), t, 1e-6f);
}

TEST(AnimationCurve, ClampsOutsideItsKeysAndSortsThem) {
    const AnimationCurve curve({{1, 5, 0, 0}, {0, 2, 0, 0}});  // given out of order
    ASSERT_EQ(curve.length(), 2);
    EXPECT_EQ(curve.keys()[0].time, 0.0f);
    EXPECT_FLOAT_EQ(curve.Evaluate(-3.0f), 2.0f);
    EXPECT_FLOAT_EQ(curve.Evaluate(7.0f), 5.0f);
    // NaN falls back to the first key's value, so it cannot spread into whatever the curve drives.
    EXPECT_FLOAT_EQ(curve.Evaluate(std::numeric_limits<float>::quiet_NaN()), 2.0f);
    // A curve without keys evaluates to 0, and one with a single key has that key's value at times
    // before it too.
    EXPECT_FLOAT_EQ(AnimationCurve().Evaluate(0.5f), 0.0f);
    EXPECT_FLOAT_EQ(AnimationCurve({{3, 9, 0, 0}}).Evaluate(0.0f), 9.0f);
}

TEST(AnimationCurve, StepsAtEqualTimesAndInfiniteTangents) {
    // Two keys share time 1, and the later one in the list wins there: 0 just before it, 5 from it
    // on. Sorting must therefore keep the given order of equal times.
    const AnimationCurve steps({{0, 0, 0, 0}, {1, 0, 0, 0}, {1, 5, 0, 0}, {2, 5, 0, 0}});
    EXPECT_FLOAT_EQ(steps.Evaluate(0.999f), 0.0f);
    EXPECT_FLOAT_EQ(steps.Evaluate(1.0f), 5.0f);
    const float inf = std::numeric_limits<float>::infinity();
    // An infinite tangent holds the left value until the right key is reached, instead of feeding
    // infinity into the polynomial.
    const AnimationCurve held({{0, 1, 0, inf}, {1, 3, 0, 0}});
    EXPECT_FLOAT_EQ(held.Evaluate(0.5f), 1.0f);
    EXPECT_FLOAT_EQ(held.Evaluate(1.0f), 3.0f);
}

TEST(AnimationCurve, ShorthandConstructors) {
    const AnimationCurve linear = AnimationCurve::Linear(0, 0, 2, 4);
    EXPECT_FLOAT_EQ(linear.Evaluate(0.5f), 1.0f);
    EXPECT_FLOAT_EQ(linear.Evaluate(1.5f), 3.0f);
    const AnimationCurve ease = AnimationCurve::EaseInOut(0, 0, 1, 1);
    // 3 * 0.25^2 - 2 * 0.25^3 = 0.15625, the smoothstep that flat tangents produce.
    EXPECT_FLOAT_EQ(ease.Evaluate(0.25f), 0.15625f);
    EXPECT_FLOAT_EQ(ease.Evaluate(0.5f), 0.5f);
    const AnimationCurve constant = AnimationCurve::Constant(0, 1, 7);
    for (float t : {-1.0f, 0.3f, 2.0f}) EXPECT_FLOAT_EQ(constant.Evaluate(t), 7.0f);
    EXPECT_FLOAT_EQ(AnimationCurve::Linear(1, 2, 1, 3).Evaluate(1.0f), 2.0f);  // no span: one key
}

TEST(AnimationCurve, ReadsKeysFromJsonWithLinearTangentsByDefault) {
    // Keys without tangents take the slopes of their neighbouring segments: the middle key gets 2
    // / 1 = 2 coming in and (2 - 2) / (3 - 1) = 0 going out.
    auto curve = AnimationCurve::FromJson(nlohmann::json::parse("[[0, 0], [1, 2], [3, 2, 0, 0]]"));
    ASSERT_TRUE(curve);
    EXPECT_FLOAT_EQ(curve->Evaluate(0.5f), 1.0f);
    EXPECT_FLOAT_EQ(curve->keys()[1].inTangent, 2.0f);
    EXPECT_FLOAT_EQ(curve->keys()[1].outTangent, 0.0f);
    EXPECT_EQ(*AnimationCurve::FromJson(curve->ToJson()), *curve);

    // These are valid JSON, so it is FromJson that must refuse them. Descending times are an error
    // here, whereas the constructor sorts its keys.
    for (const char* bad : {"[]", "{}", "[[0]]", "[[0, 1, 2]]", "[[0, \"a\"]]", "[[1, 0], [0, 1]]", "3"}) {
        Result<AnimationCurve> parsed = AnimationCurve::FromJson(nlohmann::json::parse(bad));
        ASSERT_FALSE(parsed) << bad;
        EXPECT_FALSE(parsed.error().message.empty()) << bad;
    }
}

}  // namespace
}  // namespace engine
