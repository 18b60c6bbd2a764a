#pragma once

#include <cstdint>

#include <glm/gtc/quaternion.hpp>
#include <glm/mat4x4.hpp>
#include <glm/vec2.hpp>
#include <glm/vec3.hpp>
#include <glm/vec4.hpp>

#include "core/math/Matrix3x3.h"

namespace quell {

// Single-precision helpers: bit-level float tricks, angles, directions and distances on the
// plane and the ground (XOZ), and small matrix operations. Angles are radians unless named
// "degree". 4x4 matrices are glm's (element mRC is m[C][R]).
class MathLib {
public:
    static constexpr float PI2 = 6.2831855f;
    static constexpr float PI_Div2 = 1.5707964f;
    static constexpr float PI_Div4 = 0.7853982f;
    static constexpr float PI_Div8 = 0.3926991f;
    static constexpr float Sqrt2 = 1.4142135f;
    static constexpr float Sqrt2Half = 0.70710677f;

    // ---- bit-level
    static float FastAbs(float fval);
    static float Negate(float fval);
    static std::int32_t F2I(float fval);
    static float I2F(std::int32_t ival);
    // One Newton step from the magic constant 0x5F375A86.
    static float InvSqrt(float x);
    // 0 for zero and subnormals, otherwise InvSqrt(fval) * fval.
    static float FastSqrt1(float fval);
    // Halves the exponent of |fval|: a rough square root.
    static float FastSqrt2(float fval);
    static float Clamp01(float fval);
    static float ClampAB(float fval, float A, float B);
    // +0 for anything with the sign bit set (negative numbers, -0, negative NaNs).
    static float ClampNonnegative(float fval);
    // Round to nearest, ties to even; exact for |fval| < 2^22.
    static std::int32_t FloatToInt(float fval);
    // Exact for |ival| < 2^22.
    static float IntToFloat(std::int32_t ival);
    // The unbiased exponent of a positive normal number.
    static std::int32_t IntLog2(float fval);

    // ---- angles and directions
    static float CalculatePitch(const glm::vec3& dir);
    static float CalculateYaw(const glm::vec3& dir);
    // 0 <= result < 360.
    static float NormalizeAngle(float degree);
    static float NormalizeRadian(float radian);
    static glm::vec3 ToVector3_XOZ(const glm::vec2& point);
    static glm::vec2 ToVector2_XOZ(const glm::vec3& point);
    // Unit direction on the ground; (-1, 0, 0) for points that coincide there.
    static glm::vec3 GetDirection_XOZ_Fast(const glm::vec3& start, const glm::vec3& end);
    static glm::vec3 GetDirection_XOZ(const glm::vec3& start, const glm::vec3& end);
    // Unit direction; (1, 1) for points that coincide.
    static glm::vec2 GetDirectionFast(const glm::vec2& start, const glm::vec2& end);
    static glm::vec2 GetDirection(const glm::vec2& start, const glm::vec2& end);

    // ---- distances
    static float GetDistance_XOZ(const glm::vec3& start, const glm::vec3& end);
    static float GetDistance_XOZ_Fast(const glm::vec3& start, const glm::vec3& end);
    static float GetDistanceSq_XOZ(const glm::vec3& start, const glm::vec3& end);
    static float GetDistance(const glm::vec2& start, const glm::vec2& end);
    static float GetDistanceFast(const glm::vec2& start, const glm::vec2& end);
    static float GetDistanceSq(const glm::vec2& start, const glm::vec2& end);

    // ---- other
    // The smallest power of two >= v (1 for 0 and 1). No 32-bit power of two is >= v above
    // 2^31: those give 0.
    static std::uint32_t Right_PowerOf2(std::uint32_t v);
    static float VectorDot(const glm::vec2& a, const glm::vec2& b);
    static float VectorDot(const glm::vec3& a, const glm::vec3& b);
    static float VectorDot(const glm::vec4& a, const glm::vec4& b);
    // Normalised vectors of uniform components in [-1, 1], from the shared generator.
    static glm::vec3 RandomVector3();
    static glm::vec2 RandomVector2();
    // currentNum / fullNum clamped to 0..1; 0 when fullNum is 0.
    static float CalculateRatio(int currentNum, int fullNum);
    static std::uint64_t MakeUInt32ToUInt64High(std::uint64_t value);

    static void ToMatrix3(Matrix3x3& o, const glm::quat& q);
    static void ToMatrix4(glm::mat4& o, const glm::quat& q);
    // o = m1 x m2.
    static void Mul(Matrix3x3& o, const Matrix3x3& m1, const Matrix3x3& m2);
    static void Mul(glm::mat4& o, const glm::mat4& m1, const glm::mat4& m2);
    static void CreateFromSRT(glm::mat4& rotM, const glm::vec3& scale, const glm::quat& rot,
                              const glm::vec3& trans);
    static void CreateFromSRT(glm::mat4& rotM, const glm::quat& rot, const glm::vec3& trans);
    static void CreateFromSRT(glm::mat4& rotM, const glm::vec3& scale, const glm::quat& rot);
    // The point through rows 0..2 of the matrix (row 3 is ignored).
    static void TransformCoord(glm::vec3& o, const glm::mat4& mat, const glm::vec3& p);
    static glm::vec3 TransformCoord(const glm::mat4& mat, const glm::vec3& p);
    // The same with p.z taken as 0.
    static glm::vec3 TransformCoordXY(const glm::mat4& mat, const glm::vec3& p);
};

}  // namespace quell
