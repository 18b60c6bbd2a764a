/*
 * Works on the raw bits of floats for quick scalar arithmetic, and computes directions, distances,
 * angles and transforms. The fast directions and distances run through InvSqrt, while their exact
 * twins call std::sqrt. Matrices grow in one chain: ToMatrix3 turns a quaternion into a rotation,
 * ToMatrix4 widens it, and CreateFromSRT scales or moves the result. Points are column vectors, so
 * translation sits in column 3. Results depend on the arguments alone, except for the random
 * vectors, which draw from the shared generator.
 */
#include "core/math/MathLib.h"

#include <algorithm>
#include <bit>
#include <cmath>

#include "core/random/SharedRandom.h"

namespace quell {

namespace {

std::uint32_t Bits(float f) {
    return std::bit_cast<std::uint32_t>(f);
}
float FromBits(std::uint32_t u) {
    return std::bit_cast<float>(u);
}

constexpr std::uint32_t kSignBit = 0x80000000u;
// Vectors no longer than this normalise to zero instead of being divided by a length near zero, so
// users of Normalized must cope with a zero vector.
constexpr float kNormalizeEpsilon = 0.00001f;

glm::vec3 Normalized(const glm::vec3& v) {
    const float length = std::sqrt(v.x * v.x + v.y * v.y + v.z * v.z);
    return length > kNormalizeEpsilon ? v / length : glm::vec3(0.0f);
}

glm::vec2 Normalized(const glm::vec2& v) {
    const float length = std::sqrt(v.x * v.x + v.y * v.y);
    return length > kNormalizeEpsilon ? v / length : glm::vec2(0.0f);
}

// glm stores columns; the formulas read rows.
float& At(glm::mat4& m, int row, int column) {
    return m[column][row];
}
float At(const glm::mat4& m, int row, int column) {
    return m[column][row];
}

// The smallest positive subnormal: squared lengths at or below it count as coinciding points.
const float kTinyLengthSq = FromBits(0x00000001u);

}  // namespace

float MathLib::FastAbs(float fval) {
    return FromBits(Bits(fval) & ~kSignBit);
}

float MathLib::Negate(float fval) {
    return FromBits(Bits(fval) ^ kSignBit);
}

// Copies the bits without numeric conversion: 1.0f gives 0x3F800000. FloatToInt is the one that
// converts the value.
std::int32_t MathLib::F2I(float fval) {
    return std::bit_cast<std::int32_t>(fval);
}

float MathLib::I2F(std::int32_t ival) {
    return std::bit_cast<float>(ival);
}

// The shift halves the exponent and the subtraction negates it, which gives a first guess at
// 1/sqrt(x); the last line refines it to within about 0.2 percent. x must be a positive normal
// number: zero gives a huge finite value, not infinity.
float MathLib::InvSqrt(float x) {
    std::int32_t i = std::bit_cast<std::int32_t>(x);
    i = 0x5F375A86 - (i >> 1);
    const float y = std::bit_cast<float>(i);
    return y * (1.5f - (x * 0.5f) * y * y);
}

float MathLib::FastSqrt1(float fval) {
    // The mask keeps the exponent field, which is zero just for zeros and subnormals, where the
    // estimate in InvSqrt does not hold.
    if ((Bits(fval) & 0x7F800000u) == 0) return 0.0f;
    return InvSqrt(fval) * fval;
}

float MathLib::FastSqrt2(float fval) {
    const auto bits = static_cast<std::int32_t>(Bits(fval) & ~kSignBit);
    // Taking off the bits of 1.0f first makes the shift halve the exponent around zero. 4.0f
    // leaves 0x01000000, halved to 0x00800000, and adding the bias back gives 2.0f; 2.0f gives
    // 1.5f. Inputs below 1 leave a negative difference, so the shift must stay signed.
    const std::int32_t half = (bits - 0x3F800000) >> 1;
    return std::bit_cast<float>(half + 0x3F800000);
}

// Clears negatives at both ends: first fval itself, then 1 - fval, which is negative when fval is
// above 1. 1.7 becomes -0.7, then 0, then 1. The two subtractions can round away the low bits of
// small inputs.
float MathLib::Clamp01(float fval) {
    std::uint32_t bits = Bits(fval);
    if (bits & kSignBit) bits = 0;
    std::uint32_t v = Bits(1.0f - FromBits(bits));
    if (v & kSignBit) v = 0;
    return 1.0f - FromBits(v);
}

// Maps the range to 0..1, clamps there and maps back: 25 in 10..20 becomes 1.5, then 1, then 20. A
// and B must differ, because their difference is the divisor.
float MathLib::ClampAB(float fval, float A, float B) {
    return (B - A) * Clamp01((fval - A) / (B - A)) + A;
}

float MathLib::ClampNonnegative(float fval) {
    return (Bits(fval) & kSignBit) ? 0.0f : fval;
}

std::int32_t MathLib::FloatToInt(float fval) {
    // 12582912 is 1.5 * 2^23, where neighbouring floats are 1 apart, so the addition itself rounds
    // to an integer. The low 23 bits then hold 0x400000 plus the result: 2.5f gives 0x400002,
    // hence 2, and -3.0f gives 0x3FFFFD, hence -3.
    const float f = fval + 12582912.0f;
    return static_cast<std::int32_t>(Bits(f) & 0x7FFFFFu) - 0x400000;
}

float MathLib::IntToFloat(std::int32_t ival) {
    // Runs FloatToInt backwards: 0x4B400000 is the bit pattern of 12582912.0f, so adding ival to
    // the bits adds ival to the value. Negative values rely on unsigned wraparound.
    return FromBits(static_cast<std::uint32_t>(ival) + 0x4B400000u) - 12582912.0f;
}

std::int32_t MathLib::IntLog2(float fval) {
    // Rounds down to a whole power: 8.0f and 10.0f both give 3. Zero gives -127.
    return (std::bit_cast<std::int32_t>(fval) >> 23) - 127;
}

// Measures the angle between dir and its projection on the ground. Downward directions give 0 to a
// quarter turn, upward ones count back from a full turn: (0, -1, 1) gives PI/4 and (0, 1, 1) gives
// 7PI/4. A vertical dir has a zero projection, so the dot product is 0 and the angle a quarter
// turn before the fold.
float MathLib::CalculatePitch(const glm::vec3& dir) {
    const glm::vec3 a = Normalized(glm::vec3(dir.x, 0.0f, dir.z));
    const glm::vec3 b = Normalized(dir);
    // Rounding can push the dot product just past 1, where acos would return NaN.
    const float angle = std::acos(std::clamp(a.x * b.x + a.y * b.y + a.z * b.z, -1.0f, 1.0f));
    return b.y > 0.0f ? PI2 - angle : angle;
}

// Measured from +z towards +x: (1, 0, 0) gives PI/2 and (-1, 0, 0) gives 3PI/2. A vertical dir has
// no heading and also gives PI/2.
float MathLib::CalculateYaw(const glm::vec3& dir) {
    const glm::vec3 a = Normalized(glm::vec3(dir.x, 0.0f, dir.z));
    const float angle = std::acos(std::clamp(a.z, -1.0f, 1.0f));
    return a.x < 0.0f ? PI2 - angle : angle;
}

float MathLib::NormalizeAngle(float degree) {
    float r = std::fmod(degree, 360.0f);
    // fmod keeps the sign of its first argument: -450 leaves -90, which becomes 270.
    if (r < 0.0f) r += 360.0f;
    return r;
}

float MathLib::NormalizeRadian(float radian) {
    float r = std::fmod(radian, PI2);
    if (r < 0.0f) r += PI2;
    return r;
}

glm::vec3 MathLib::ToVector3_XOZ(const glm::vec2& point) {
    return {point.x, 0.0f, point.y};
}

glm::vec2 MathLib::ToVector2_XOZ(const glm::vec3& point) {
    return {point.x, point.z};
}

glm::vec3 MathLib::GetDirection_XOZ_Fast(const glm::vec3& start, const glm::vec3& end) {
    const float dx = end.x - start.x;
    const float dz = end.z - start.z;
    const float s = dx * dx + dz * dz;
    // Must come before the division below, since s is 0 for equal points and also when the squares
    // underflow.
    if (s <= kTinyLengthSq) return {-1.0f, 0.0f, 0.0f};
    // The estimate leaves the length slightly off 1; GetDirection_XOZ pays for a real square root
    // instead.
    const float k = InvSqrt(s);
    return {dx * k, 0.0f, dz * k};
}

glm::vec3 MathLib::GetDirection_XOZ(const glm::vec3& start, const glm::vec3& end) {
    const float dx = end.x - start.x;
    const float dz = end.z - start.z;
    const float s = dx * dx + dz * dz;
    if (s <= kTinyLengthSq) return {-1.0f, 0.0f, 0.0f};
    const float k = 1.0f / std::sqrt(s);
    return {dx * k, 0.0f, dz * k};
}

glm::vec2 MathLib::GetDirectionFast(const glm::vec2& start, const glm::vec2& end) {
    const float dx = end.x - start.x;
    const float dy = end.y - start.y;
    const float s = dx * dx + dy * dy;
    if (s <= kTinyLengthSq) return {1.0f, 1.0f};
    const float k = InvSqrt(s);
    return {dx * k, dy * k};
}

glm::vec2 MathLib::GetDirection(const glm::vec2& start, const glm::vec2& end) {
    const float dx = end.x - start.x;
    const float dy = end.y - start.y;
    const float s = dx * dx + dy * dy;
    if (s <= kTinyLengthSq) return {1.0f, 1.0f};
    const float k = 1.0f / std::sqrt(s);
    return {dx * k, dy * k};
}

float MathLib::GetDistance_XOZ(const glm::vec3& start, const glm::vec3& end) {
    return std::sqrt(GetDistanceSq_XOZ(start, end));
}

float MathLib::GetDistance_XOZ_Fast(const glm::vec3& start, const glm::vec3& end) {
    return FastSqrt1(GetDistanceSq_XOZ(start, end));
}

// Ignores height. When only comparing distances, use this directly and spare the root.
float MathLib::GetDistanceSq_XOZ(const glm::vec3& start, const glm::vec3& end) {
    const float dx = end.x - start.x;
    const float dz = end.z - start.z;
    return dx * dx + dz * dz;
}

float MathLib::GetDistance(const glm::vec2& start, const glm::vec2& end) {
    return std::sqrt(GetDistanceSq(start, end));
}

float MathLib::GetDistanceFast(const glm::vec2& start, const glm::vec2& end) {
    return FastSqrt1(GetDistanceSq(start, end));
}

float MathLib::GetDistanceSq(const glm::vec2& start, const glm::vec2& end) {
    const float dx = end.x - start.x;
    const float dy = end.y - start.y;
    return dx * dx + dy * dy;
}

std::uint32_t MathLib::Right_PowerOf2(std::uint32_t v) {
    // Without this test r would shift past the top bit to 0 and the loop would never end. For v =
    // 5, r goes 1, 2, 4, 8.
    if (v > 0x80000000u) return 0;
    std::uint32_t r = 1;
    while (r < v) r <<= 1;
    return r;
}

float MathLib::VectorDot(const glm::vec2& a, const glm::vec2& b) {
    return a.x * b.x + a.y * b.y;
}

float MathLib::VectorDot(const glm::vec3& a, const glm::vec3& b) {
    return a.x * b.x + a.y * b.y + a.z * b.z;
}

float MathLib::VectorDot(const glm::vec4& a, const glm::vec4& b) {
    return a.x * b.x + a.y * b.y + a.z * b.z + a.w * b.w;
}

// Separate statements fix the order of the draws as x, y, z; as constructor arguments their order
// would be unspecified. Directions crowd towards the corners of the cube, and a draw very close to
// the origin gives a zero vector.
glm::vec3 MathLib::RandomVector3() {
    IRandom& random = SharedRandom::Get();
    const float x = random.Range(-1.0f, 1.0f);
    const float y = random.Range(-1.0f, 1.0f);
    const float z = random.Range(-1.0f, 1.0f);
    return Normalized(glm::vec3(x, y, z));
}

glm::vec2 MathLib::RandomVector2() {
    IRandom& random = SharedRandom::Get();
    const float x = random.Range(-1.0f, 1.0f);
    const float y = random.Range(-1.0f, 1.0f);
    return Normalized(glm::vec2(x, y));
}

float MathLib::CalculateRatio(int currentNum, int fullNum) {
    if (fullNum == 0) return 0.0f;
    // The casts come before the division because integer division would turn 1 / 2 into 0.
    return std::clamp(static_cast<float>(currentNum) / static_cast<float>(fullNum), 0.0f, 1.0f);
}

std::uint64_t MathLib::MakeUInt32ToUInt64High(std::uint64_t value) {
    // The upper half of value is shifted out and lost; 5 becomes 0x500000000.
    return value << 32;
}

// q must have unit length, as nothing here divides by its norm. A quarter turn about y has y = w =
// 0.7071, so m02 is 1 and m20 is -1, which carries +z to +x.
void MathLib::ToMatrix3(Matrix3x3& o, const glm::quat& q) {
    const float x = q.x, y = q.y, z = q.z, w = q.w;
    o.m00 = 1.0f - 2.0f * (y * y + z * z);
    o.m01 = 2.0f * (x * y - w * z);
    o.m02 = 2.0f * (x * z + w * y);
    o.m10 = 2.0f * (x * y + w * z);
    o.m11 = 1.0f - 2.0f * (x * x + z * z);
    o.m12 = 2.0f * (y * z - w * x);
    o.m20 = 2.0f * (x * z - w * y);
    o.m21 = 2.0f * (y * z + w * x);
    o.m22 = 1.0f - 2.0f * (x * x + y * y);
}

// Writes all sixteen elements, so the earlier content of o does not matter.
void MathLib::ToMatrix4(glm::mat4& o, const glm::quat& q) {
    Matrix3x3 r;
    ToMatrix3(r, q);
    const float rows[3][3] = {{r.m00, r.m01, r.m02}, {r.m10, r.m11, r.m12}, {r.m20, r.m21, r.m22}};
    for (int row = 0; row < 3; ++row) {
        for (int column = 0; column < 3; ++column) At(o, row, column) = rows[row][column];
        At(o, row, 3) = 0.0f;
        At(o, 3, row) = 0.0f;
    }
    At(o, 3, 3) = 1.0f;
}

void MathLib::Mul(Matrix3x3& o, const Matrix3x3& m1, const Matrix3x3& m2) {
    // Computed into a copy, so `o` may also be one of the factors.
    Matrix3x3 r;
    r.m00 = m1.m00 * m2.m00 + m1.m01 * m2.m10 + m1.m02 * m2.m20;
    r.m01 = m1.m00 * m2.m01 + m1.m01 * m2.m11 + m1.m02 * m2.m21;
    r.m02 = m1.m00 * m2.m02 + m1.m01 * m2.m12 + m1.m02 * m2.m22;
    r.m10 = m1.m10 * m2.m00 + m1.m11 * m2.m10 + m1.m12 * m2.m20;
    r.m11 = m1.m10 * m2.m01 + m1.m11 * m2.m11 + m1.m12 * m2.m21;
    r.m12 = m1.m10 * m2.m02 + m1.m11 * m2.m12 + m1.m12 * m2.m22;
    r.m20 = m1.m20 * m2.m00 + m1.m21 * m2.m10 + m1.m22 * m2.m20;
    r.m21 = m1.m20 * m2.m01 + m1.m21 * m2.m11 + m1.m22 * m2.m21;
    r.m22 = m1.m20 * m2.m02 + m1.m21 * m2.m12 + m1.m22 * m2.m22;
    o = r;
}

// The product applies m2 to a point first, then m1. The sums go into r, so o may be either factor.
void MathLib::Mul(glm::mat4& o, const glm::mat4& m1, const glm::mat4& m2) {
    glm::mat4 r(0.0f);
    for (int row = 0; row < 4; ++row) {
        for (int column = 0; column < 4; ++column) {
            float sum = 0.0f;
            for (int k = 0; k < 4; ++k) sum += At(m1, row, k) * At(m2, k, column);
            At(r, row, column) = sum;
        }
    }
    o = r;
}

void MathLib::CreateFromSRT(glm::mat4& rotM, const glm::vec3& scale, const glm::quat& rot,
                            const glm::vec3& trans) {
    CreateFromSRT(rotM, scale, rot);
    // Column 3 was just zeroed by ToMatrix4, so adding is the same as setting. Translation comes
    // after scaling and stays unscaled: with scale 2, no rotation and trans.x 5, x = 1 lands at 7.
    At(rotM, 0, 3) += trans.x;
    At(rotM, 1, 3) += trans.y;
    At(rotM, 2, 3) += trans.z;
}

void MathLib::CreateFromSRT(glm::mat4& rotM, const glm::quat& rot, const glm::vec3& trans) {
    ToMatrix4(rotM, rot);
    At(rotM, 0, 3) += trans.x;
    At(rotM, 1, 3) += trans.y;
    At(rotM, 2, 3) += trans.z;
}

void MathLib::CreateFromSRT(glm::mat4& rotM, const glm::vec3& scale, const glm::quat& rot) {
    ToMatrix4(rotM, rot);
    for (int row = 0; row < 3; ++row) {
        // Scaling whole columns stretches the point along its own axes before it is rotated;
        // scaling rows would stretch it afterwards.
        At(rotM, row, 0) *= scale.x;
        At(rotM, row, 1) *= scale.y;
        At(rotM, row, 2) *= scale.z;
    }
}

void MathLib::TransformCoord(glm::vec3& o, const glm::mat4& mat, const glm::vec3& p) {
    // The result is complete before it is assigned, so o and p may be the same vector.
    o = TransformCoord(mat, p);
}

glm::vec3 MathLib::TransformCoord(const glm::mat4& mat, const glm::vec3& p) {
    glm::vec3 r;
    for (int row = 0; row < 3; ++row) {
        // Column 3 is added unscaled, as if p had a fourth component of 1, and there is no
        // perspective division.
        r[row] = At(mat, row, 0) * p.x + At(mat, row, 1) * p.y + At(mat, row, 2) * p.z + At(mat, row, 3);
    }
    return r;
}

glm::vec3 MathLib::TransformCoordXY(const glm::mat4& mat, const glm::vec3& p) {
    glm::vec3 r;
    for (int row = 0; row < 3; ++row)
        r[row] = At(mat, row, 0) * p.x + At(mat, row, 1) * p.y + At(mat, row, 3);
    return r;
}

}  // namespace quell
