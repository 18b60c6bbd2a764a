/*
 * Checks the easing functions against numbers worked out independently of them. A table drives
 * EaseValue with default parameters at four points per shape, two further checks pass explicit
 * Back and Elastic parameters, and the last one covers the Easing wrapper, which holds either a
 * named shape or a custom function. No engine or clock is involved: the calls go straight from a
 * time fraction to a value.
 */
#include <gtest/gtest.h>

#include <array>
#include <cmath>

#include "engine/tween/Ease.h"

namespace engine {
namespace {

struct EaseCase {
    Ease ease;
    const char* name;
    std::array<float, 4> at;  // values at 0, 0.25, 0.5, 1
};

// Worked out from the textbook formulas (Back overshoot 1.70158, Elastic period 0.3 and 0.45).
constexpr EaseCase kCases[] = {
    {Ease::Linear, "Linear", {0.0f, 0.25f, 0.5f, 1.0f}},
    {Ease::InSine, "InSine", {0.0f, 0.07612047f, 0.2928932f, 1.0f}},
    {Ease::OutSine, "OutSine", {0.0f, 0.3826834f, 0.7071068f, 1.0f}},
    {Ease::InOutSine, "InOutSine", {0.0f, 0.1464466f, 0.5f, 1.0f}},
    {Ease::InQuad, "InQuad", {0.0f, 0.0625f, 0.25f, 1.0f}},
    {Ease::OutQuad, "OutQuad", {0.0f, 0.4375f, 0.75f, 1.0f}},
    {Ease::InOutQuad, "InOutQuad", {0.0f, 0.125f, 0.5f, 1.0f}},
    {Ease::InCubic, "InCubic", {0.0f, 0.015625f, 0.125f, 1.0f}},
    {Ease::OutCubic, "OutCubic", {0.0f, 0.578125f, 0.875f, 1.0f}},
    {Ease::InOutCubic, "InOutCubic", {0.0f, 0.0625f, 0.5f, 1.0f}},
    {Ease::InQuart, "InQuart", {0.0f, 0.00390625f, 0.0625f, 1.0f}},
    {Ease::OutQuart, "OutQuart", {0.0f, 0.6835938f, 0.9375f, 1.0f}},
    {Ease::InOutQuart, "InOutQuart", {0.0f, 0.03125f, 0.5f, 1.0f}},
    {Ease::InQuint, "InQuint", {0.0f, 0.0009765625f, 0.03125f, 1.0f}},
    {Ease::OutQuint, "OutQuint", {0.0f, 0.7626953f, 0.96875f, 1.0f}},
    {Ease::InOutQuint, "InOutQuint", {0.0f, 0.015625f, 0.5f, 1.0f}},
    {Ease::InExpo, "InExpo", {0.0f, 0.005524272f, 0.03125f, 1.0f}},
    {Ease::OutExpo, "OutExpo", {0.0f, 0.8232233f, 0.96875f, 1.0f}},
    {Ease::InOutExpo, "InOutExpo", {0.0f, 0.015625f, 0.5f, 1.0f}},
    {Ease::InCirc, "InCirc", {0.0f, 0.03175416f, 0.1339746f, 1.0f}},
    {Ease::OutCirc, "OutCirc", {0.0f, 0.6614378f, 0.8660254f, 1.0f}},
    {Ease::InOutCirc, "InOutCirc", {0.0f, 0.0669873f, 0.5f, 1.0f}},
    {Ease::InBack, "InBack", {0.0f, -0.06413656f, -0.0876975f, 1.0f}},
    {Ease::OutBack, "OutBack", {0.0f, 0.8174097f, 1.087697f, 1.0f}},
    {Ease::InOutBack, "InOutBack", {0.0f, -0.09968184f, 0.5f, 1.0f}},
    {Ease::InElastic, "InElastic", {0.0f, -0.005524272f, -0.015625f, 1.0f}},
    {Ease::OutElastic, "OutElastic", {0.0f, 0.9116117f, 1.015625f, 1.0f}},
    {Ease::InOutElastic, "InOutElastic", {0.0f, 0.01196944f, 0.5f, 1.0f}},
    {Ease::InBounce, "InBounce", {0.0f, 0.02734375f, 0.234375f, 1.0f}},
    {Ease::OutBounce, "OutBounce", {0.0f, 0.4726562f, 0.765625f, 1.0f}},
    {Ease::InOutBounce, "InOutBounce", {0.0f, 0.1171875f, 0.5f, 1.0f}},
};

TEST(Ease, EveryShapeMatchesItsFormulaAtKnownPoints) {
    // Relies on InOutBounce being the last enumerator and on numbering that runs from 0 without
    // gaps. A shape added before it without a row here stops the build instead of going untested.
    static_assert(std::size(kCases) == static_cast<std::size_t>(Ease::InOutBounce) + 1, "a shape is missing");
    constexpr float kAt[] = {0.0f, 0.25f, 0.5f, 1.0f};
    for (const EaseCase& c : kCases) {
        for (int i = 0; i < 4; ++i) {
            // Names the shape and the time in a failure, since the assertion line is shared by the
            // whole table.
            SCOPED_TRACE(testing::Message() << c.name << " at " << kAt[i]);
            EXPECT_NEAR(EaseValue(c.ease, kAt[i]), c.at[i], 1e-5f);
        }
    }
}

TEST(Ease, ParametersChangeBackAndElastic) {
    // No overshoot: Back is a plain cubic.
    EXPECT_NEAR(EaseValue(Ease::InBack, 0.5f, 0.0f), 0.125f, 1e-6f);
    // The cubic taken from the far end: with u = t - 1 = -0.5 and overshoot 3, 1 + 4u^3 + 3u^2 = 1
    // - 0.5 + 0.75 = 1.25.
    EXPECT_NEAR(EaseValue(Ease::OutBack, 0.5f, 3.0f), 1.0f - 4.0f * 0.125f + 3.0f * 0.25f, 1e-6f);
    // Amplitude 2, period 0.4 at t = 0.5: s = 0.4 / 2pi * asin(1/2) = 1/30.
    const float s = 0.4f / (2.0f * 3.14159265f) * std::asin(0.5f);
    // The sine's argument comes to (1/2 - 1/30) * 5pi = 7pi/3, whose sine is 0.866, so the
    // expected value is about 1 + 2 * 0.03125 * 0.866 = 1.054.
    const float expected =
        1.0f + 2.0f * std::pow(2.0f, -5.0f) * std::sin((0.5f - s) * 2.0f * 3.14159265f / 0.4f);
    EXPECT_NEAR(EaseValue(Ease::OutElastic, 0.5f, 2.0f, 0.4f), expected, 1e-5f);
}

TEST(Ease, EasingDefaultsToOutQuadAndRunsCustomCurves) {
    EXPECT_EQ(Easing().ease(), Ease::OutQuad);
    EXPECT_FLOAT_EQ(Easing().Evaluate(0.5f), 0.75f);
    // A jump at 0.5 can't be mistaken for the default curve, which gives 0.64 at 0.4 rather than
    // 0.
    Easing stepped([](float t) { return t < 0.5f ? 0.0f : 1.0f; });
    EXPECT_TRUE(stepped.isCustom());
    EXPECT_EQ(stepped.Evaluate(0.4f), 0.0f);
    EXPECT_EQ(stepped.Evaluate(0.6f), 1.0f);
}

}  // namespace
}  // namespace engine
