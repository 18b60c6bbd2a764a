/*
 * Checks the MathLib helpers against known values: bit tricks, fast roots, clamps, rounding,
 * angles, directions, integer helpers, random vectors and matrices. Exact results are compared
 * with EXPECT_EQ and approximations with a tolerance that states how far they may stray. Many
 * cases pin down edge input such as negative zero, NaN, coinciding points and overflow, since
 * callers may depend on those results. The matrix tests compare with glm's own results where it
 * has an equivalent.
 */
#include "core/math/MathLib.h"

#include <gtest/gtest.h>

#include <bit>
#include <cmath>
#include <limits>

#include <glm/gtc/matrix_transform.hpp>

#include "core/math/IntOrFloat.h"
#include "core/random/ScriptedRandom.h"

namespace quell {
namespace {

// The smallest positive float. FastSqrt1 has to give exactly 0 for it, as for 0 itself.
const float kSubnormal = std::numeric_limits<float>::denorm_min();

TEST(MathLib, BitLevelOperations) {
    EXPECT_EQ(MathLib::FastAbs(-2.5f), 2.5f);
    EXPECT_EQ(MathLib::Negate(2.5f), -2.5f);
    // 0.0f and -0.0f compare equal, so only the sign bit shows that zero was negated.
    EXPECT_TRUE(std::signbit(MathLib::Negate(0.0f)));
    EXPECT_EQ(MathLib::F2I(1.0f), 0x3F800000);
    EXPECT_EQ(MathLib::I2F(0x40000000), 2.0f);
    EXPECT_EQ(MathLib::IntLog2(8.0f), 3);
    EXPECT_EQ(MathLib::IntLog2(0.5f), -1);

    IntOrFloat v(1.0f);
    EXPECT_EQ(v.i(), 0x3F800000);
    // The float and the integer are two views of the same 32 bits: 0x40400000 is the IEEE 754
    // pattern of 3.0.
    v.SetI(0x40400000);
    EXPECT_EQ(v.f(), 3.0f);
    EXPECT_EQ(IntOrFloat(-1).u(), 0xFFFFFFFFu);
}

TEST(MathLib, FastRoots) {
    EXPECT_EQ(MathLib::FastSqrt1(0.0f), 0.0f);
    EXPECT_EQ(MathLib::FastSqrt1(kSubnormal), 0.0f);
    EXPECT_NEAR(MathLib::FastSqrt1(4.0f), 2.0f, 0.01f);
    EXPECT_NEAR(MathLib::InvSqrt(4.0f), 0.5f, 0.002f);
    EXPECT_NEAR(MathLib::InvSqrt(100.0f), 0.1f, 0.0005f);
    EXPECT_EQ(MathLib::FastSqrt2(4.0f), 2.0f);  // exact on even powers of two
    // The sign is dropped, so -16 gives the root of 16 and not NaN.
    EXPECT_EQ(MathLib::FastSqrt2(-16.0f), 4.0f);
    // The true root is about 1.414. 2.0 has exponent 1 and an empty mantissa; halving the odd
    // exponent leaves 0 and carries a half into the mantissa, which gives 1.5.
    EXPECT_NEAR(MathLib::FastSqrt2(2.0f), 1.5f, 1e-6f);  // the mantissa is halved linearly
}

TEST(MathLib, Clamps) {
    struct Case {
        float in, clamp01, nonnegative;
    };
    const Case cases[] = {{-0.5f, 0.0f, 0.0f}, {1.7f, 1.0f, 1.7f}, {0.25f, 0.25f, 0.25f},
                          {0.0f, 0.0f, 0.0f},  {1.0f, 1.0f, 1.0f}, {-0.0f, 0.0f, 0.0f}};
    for (const auto& c : cases) {
        EXPECT_EQ(MathLib::Clamp01(c.in), c.clamp01) << c.in;
        EXPECT_EQ(MathLib::ClampNonnegative(c.in), c.nonnegative) << c.in;
    }
    // EXPECT_EQ in the table takes -0 and 0 as equal, so the sign of a clamped zero is checked on
    // its own.
    EXPECT_FALSE(std::signbit(MathLib::ClampNonnegative(-0.0f)));
    EXPECT_FALSE(std::signbit(MathLib::Clamp01(-3.0f)));
    // NaN fails every ordered comparison, so it needs its own case: it has to come out as 0 and
    // not pass through.
    EXPECT_EQ(MathLib::ClampNonnegative(-std::numeric_limits<float>::quiet_NaN()), 0.0f);
    EXPECT_EQ(MathLib::ClampAB(15.0f, 10.0f, 20.0f), 15.0f);
    EXPECT_EQ(MathLib::ClampAB(25.0f, 10.0f, 20.0f), 20.0f);
    EXPECT_EQ(MathLib::ClampAB(5.0f, 10.0f, 20.0f), 10.0f);
}

TEST(MathLib, FloatIntConversionsRoundToEven) {
    // Ties go to the even neighbour: 2.5 gives 2 while 3.5 gives 4. The largest magnitude tried is
    // 4194303, which is 2^22 - 1, in both signs and in both directions.
    const std::pair<float, int> cases[] = {{2.5f, 2},
                                           {3.5f, 4},
                                           {-1.2f, -1},
                                           {-2.5f, -2},
                                           {0.49f, 0},
                                           {4194303.0f, 4194303},
                                           {-4194303.0f, -4194303},
                                           {7.6f, 8}};
    for (const auto& [f, i] : cases) EXPECT_EQ(MathLib::FloatToInt(f), i) << f;
    for (int i : {0, 1, -1, 12345, -4194303, 4194303})
        EXPECT_EQ(MathLib::IntToFloat(i), static_cast<float>(i)) << i;
}

TEST(MathLib, AnglesNormaliseIntoOneTurn) {
    // The range includes 0 but not 360: two full turns come back as 0, and -30 as 330.
    const std::pair<float, float> degrees[] = {
        {-30.0f, 330.0f}, {720.0f, 0.0f}, {365.0f, 5.0f}, {0.0f, 0.0f}};
    for (const auto& [in, out] : degrees) EXPECT_FLOAT_EQ(MathLib::NormalizeAngle(in), out) << in;
    EXPECT_NEAR(MathLib::NormalizeRadian(-MathLib::PI_Div2), 3 * MathLib::PI_Div2, 1e-5f);
    EXPECT_NEAR(MathLib::NormalizeRadian(MathLib::PI2 + 1.0f), 1.0f, 1e-5f);
}

TEST(MathLib, PitchAndYawOfDirections) {
    // Yaw is 0 along +z and grows towards +x. Negative angles wrap into one turn, so -x gives
    // three quarters of a turn.
    EXPECT_NEAR(MathLib::CalculateYaw({0, 0, 1}), 0.0f, 1e-6f);
    EXPECT_NEAR(MathLib::CalculateYaw({1, 0, 0}), MathLib::PI_Div2, 1e-6f);
    EXPECT_NEAR(MathLib::CalculateYaw({-1, 0, 0}), MathLib::PI2 - MathLib::PI_Div2, 1e-5f);
    EXPECT_NEAR(MathLib::CalculatePitch({1, 0, 0}), 0.0f, 1e-6f);
    // Looking down is the positive pitch: y = -1 over a horizontal length of 1 gives 45 degrees.
    // Looking up by the same amount wraps to 315.
    EXPECT_NEAR(MathLib::CalculatePitch({1, -1, 0}), MathLib::PI_Div4, 1e-5f);
    EXPECT_NEAR(MathLib::CalculatePitch({1, 1, 0}), MathLib::PI2 - MathLib::PI_Div4, 1e-5f);
}

TEST(MathLib, DirectionsAndDistances) {
    const glm::vec3 a(1, 5, 1), b(4, -2, 5);
    // The points differ only in height, so there is no horizontal direction to normalise and a
    // fixed fallback of (-1, 0, 0) comes back. The 2D versions below fall back to (1, 1), which is
    // not of unit length.
    EXPECT_EQ(MathLib::GetDirection_XOZ({2, 1, 3}, {2, 9, 3}), glm::vec3(-1, 0, 0));
    EXPECT_EQ(MathLib::GetDirection_XOZ_Fast({2, 1, 3}, {2, 9, 3}), glm::vec3(-1, 0, 0));
    EXPECT_EQ(MathLib::GetDirection({1, 1}, {1, 1}), glm::vec2(1, 1));
    EXPECT_EQ(MathLib::GetDirectionFast({1, 1}, {1, 1}), glm::vec2(1, 1));
    // From a to b is (3, 4) in x and z, of length 5, hence 0.6 and 0.8. The height difference of 7
    // must not count here or in the distances below.
    const glm::vec3 d = MathLib::GetDirection_XOZ(a, b);
    EXPECT_FLOAT_EQ(d.x, 0.6f);
    EXPECT_FLOAT_EQ(d.z, 0.8f);
    const glm::vec3 f = MathLib::GetDirection_XOZ_Fast(a, b);
    EXPECT_NEAR(f.x, 0.6f, 0.002f);
    EXPECT_EQ(f.y, 0.0f);
    EXPECT_FLOAT_EQ(MathLib::GetDistance_XOZ(a, b), 5.0f);
    EXPECT_FLOAT_EQ(MathLib::GetDistanceSq_XOZ(a, b), 25.0f);
    EXPECT_NEAR(MathLib::GetDistance_XOZ_Fast(a, b), 5.0f, 0.01f);
    EXPECT_FLOAT_EQ(MathLib::GetDistance({0, 0}, {3, 4}), 5.0f);
    EXPECT_FLOAT_EQ(MathLib::GetDistanceSq({0, 0}, {3, 4}), 25.0f);
    EXPECT_NEAR(MathLib::GetDistanceFast({0, 0}, {3, 4}), 5.0f, 0.01f);
    EXPECT_EQ(MathLib::ToVector3_XOZ({2, 3}), glm::vec3(2, 0, 3));
    EXPECT_EQ(MathLib::ToVector2_XOZ({2, 9, 3}), glm::vec2(2, 3));
    EXPECT_EQ(MathLib::VectorDot(glm::vec4(1, 2, 3, 4), glm::vec4(1, 1, 1, 1)), 10.0f);
}

TEST(MathLib, IntegerHelpers) {
    // Rounds up to a power of two, with 0 giving 1. Above 2^31 the next power no longer fits in 32
    // bits and the result is 0.
    const std::pair<std::uint32_t, std::uint32_t> powers[] = {
        {0, 1}, {1, 1}, {2, 2}, {5, 8}, {8, 8}, {0x80000000u, 0x80000000u}, {0x80000001u, 0}};
    for (const auto& [in, out] : powers) EXPECT_EQ(MathLib::Right_PowerOf2(in), out) << in;
    // A full value of 0 gives 0 instead of a division by zero, and the ratio is held between 0 and
    // 1: 7 of 5 gives 1, -1 of 5 gives 0.
    const std::tuple<int, int, float> ratios[] = {{5, 0, 0.0f}, {7, 5, 1.0f}, {-1, 5, 0.0f}, {1, 4, 0.25f}};
    for (const auto& [cur, full, r] : ratios) EXPECT_EQ(MathLib::CalculateRatio(cur, full), r);
    EXPECT_EQ(MathLib::MakeUInt32ToUInt64High(0x12345678u), 0x1234567800000000ull);
}

TEST(MathLib, RandomVectorsAreNormalisedDrawsFromTheSharedGenerator) {
    // The seven floats are used up in order: three for the first vector, then two for each of the
    // others. ScopedRandom makes this generator the shared one that MathLib draws from.
    ScriptedRandom random({}, {1.0f, 0.0f, 0.0f, 0.0f, -1.0f, 0.0f, 0.0f});
    ScopedRandom scope(random);
    EXPECT_EQ(MathLib::RandomVector3(), glm::vec3(1, 0, 0));
    EXPECT_EQ(MathLib::RandomVector2(), glm::vec2(0, -1));
    EXPECT_EQ(MathLib::RandomVector2(), glm::vec2(0, 0));  // too short to normalise
}

TEST(MathLib, MatricesFromQuaternionsAndTransforms) {
    // 90 degrees about z: x goes to y.
    const glm::quat q(std::cos(MathLib::PI_Div4), 0, 0, std::sin(MathLib::PI_Div4));
    Matrix3x3 r;
    MathLib::ToMatrix3(r, q);
    EXPECT_NEAR(r.m00, 0, 1e-6f);
    // Entries are named row then column: column 0 is the image of x, (0, 1, 0), which puts 1 in
    // m10 and -1 in m01.
    EXPECT_NEAR(r.m01, -1, 1e-6f);
    EXPECT_NEAR(r.m10, 1, 1e-6f);
    EXPECT_NEAR(r.m22, 1, 1e-6f);

    glm::mat4 m;
    MathLib::CreateFromSRT(m, glm::vec3(2, 3, 4), q, glm::vec3(10, 20, 30));
    const glm::vec3 p = MathLib::TransformCoord(m, {1, 1, 1});
    EXPECT_NEAR(p.x, 10 - 3, 1e-5f);  // (x, y) = (1, 1) scaled to (2, 3), turned to (-3, 2)
    EXPECT_NEAR(p.y, 20 + 2, 1e-5f);
    EXPECT_NEAR(p.z, 30 + 4, 1e-5f);
    // The input z of 99 is ignored, so only the translation of 30 is left.
    const glm::vec3 xy = MathLib::TransformCoordXY(m, {1, 1, 99});
    EXPECT_NEAR(xy.z, 30, 1e-5f);
    // Matches glm's own composition of translate * rotate * scale.
    const glm::mat4 reference = glm::translate(glm::mat4(1), glm::vec3(10, 20, 30)) * glm::mat4_cast(q) *
                                glm::scale(glm::mat4(1), glm::vec3(2, 3, 4));
    // glm indexes by column first, so both sides are read as [column][row].
    for (int c = 0; c < 4; ++c)
        for (int row = 0; row < 4; ++row) EXPECT_NEAR(m[c][row], reference[c][row], 1e-5f);

    glm::mat4 product;
    MathLib::Mul(product, m, m);
    const glm::mat4 expected = m * m;
    for (int c = 0; c < 4; ++c)
        for (int row = 0; row < 4; ++row) EXPECT_NEAR(product[c][row], expected[c][row], 1e-3f);

    Matrix3x3 twice;
    MathLib::Mul(twice, r, r);  // 180 degrees about z
    EXPECT_NEAR(twice.m00, -1, 1e-6f);
    EXPECT_NEAR(twice.m11, -1, 1e-6f);
    // 180 and 90 degrees make 270, where m01, the negated sine, is 1. Writing entries while the
    // factors are still being read would spoil this result.
    MathLib::Mul(twice, twice, r);  // the result may be a factor
    EXPECT_NEAR(twice.m01, 1, 1e-6f);
}

}  // namespace
}  // namespace quell
