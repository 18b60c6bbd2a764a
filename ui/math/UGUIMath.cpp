/*
 * Supplies the UI's maths: wrapping of indices and angles, hexadecimal and packed colours, texture
 * and pixel rectangles, springs, hit-test distances and screen positions. The springs count time
 * in whole milliseconds, capped at one second. The functions that place a world point over the UI
 * carry it from one camera to the other through viewport space, then into the parent's local
 * space. No state is kept here between calls: SpringDampen updates the velocity passed in, and
 * OverlayPosition moves the transform passed in.
 */
#include "ui/math/UGUIMath.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include <fmt/core.h>
#include <glm/geometric.hpp>

#include "core/scene/SceneUtils.h"
#include "core/ui/UGUITools.h"
#include "engine/object/Log.h"
#include "engine/scene/Camera.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Screen.h"
#include "engine/scene/Transform.h"

namespace quell {

namespace {

// Nearest integer, halves to even; saturated outside the int range instead of undefined.
int RoundToInt(double v) {
    const double r = std::nearbyint(v);
    // Written as a negated comparison so that NaN, which fails it, is caught here too and gives
    // the smallest int.
    if (!(r >= static_cast<double>(std::numeric_limits<int>::min()))) return std::numeric_limits<int>::min();
    if (r > static_cast<double>(std::numeric_limits<int>::max())) return std::numeric_limits<int>::max();
    return static_cast<int>(r);
}

float Round(float v) {
    return std::nearbyint(v);
}

// One step per millisecond, for at most one second.
int SpringSteps(float deltaTime) {
    // A frame of 0.016 s gives 16 steps and a stall of 3 s gives 1000. A negative time gives a
    // negative count, and the SpringLerp loops then do not run.
    return RoundToInt(std::min(deltaTime, 1.0f) * 1000.0f);
}

float SpringFactor(float strength) {
    // Strength 10 closes 1% of the remaining gap per step; from 1000 up, one step closes all of
    // it.
    return std::clamp(strength * 0.001f, 0.0f, 1.0f);
}

// The distance factor of a damped spring. Without damping (k = 1) the closed form divides 0 by 0;
// its limit is the step count.
float DampenDistanceFactor(float k, int ms, float f) {
    // The closed form is the integral of k^x for x from 0 to ms, with f = k^ms. For k = 0.99 and
    // 100 ms, f is about 0.366 and the factor about 63.1.
    const float lnK = std::log(k);
    return lnK == 0.0f ? static_cast<float>(ms) : (f - 1.0f) / lnK;
}

engine::Color Channels(std::uint32_t val) {
    constexpr float kInv255 = 0.003921569f;
    // Red sits in the top byte and alpha in the lowest, as ColorToInt packs them: 0xFF800040 gives
    // about (1, 0.502, 0, 0.251).
    return {static_cast<float>((val >> 24) & 0xFF) * kInv255,
            static_cast<float>((val >> 16) & 0xFF) * kInv255, static_cast<float>((val >> 8) & 0xFF) * kInv255,
            static_cast<float>(val & 0xFF) * kInv255};
}

}  // namespace

// ---- scalars and indices

float UGUIMath::Lerp(float from, float to, float factor) {
    return from * (1.0f - factor) + to * factor;
}

int UGUIMath::ClampIndex(int val, int max) {
    if (val < 0) return 0;
    // With max 0, a val of 0 or more gives -1, so the result is a usable index only when max is at
    // least 1.
    return val < max ? val : max - 1;
}

int UGUIMath::RepeatIndex(int val, int max) {
    if (max <= 0) return 0;
    // The remainder takes the sign of val: for val -1 and max 4 it is -1, which is moved up to 3.
    const int r = val % max;
    return r < 0 ? r + max : r;
}

float UGUIMath::WrapAngle(float angle) {
    return SceneUtils::WrapAngle(angle);
}

float UGUIMath::Wrap01(float value) {
    // Floor rounds down for negatives too, so -0.25 wraps to 0.75.
    return value - std::floor(value);
}

float UGUIMath::RotateTowards(float from, float to, float maxAngle) {
    float d = WrapAngle(to - from);
    // Limits the size of the turn but keeps its direction: a difference of -20 with maxAngle 5
    // becomes -5. The returned angle is not wrapped again.
    if (std::fabs(d) > maxAngle) d = maxAngle * (d >= 0.0f ? 1.0f : -1.0f);
    return from + d;
}

// ---- hexadecimal and colours

int UGUIMath::HexToDecimal(char ch) {
    if (ch >= '0' && ch <= '9') return ch - '0';
    if (ch >= 'A' && ch <= 'F') return ch - 'A' + 10;
    if (ch >= 'a' && ch <= 'f') return ch - 'a' + 10;
    // Any other character counts as 15, the same as F.
    return 15;
}

char UGUIMath::DecimalToHexChar(int num) {
    if (num > 15) return 'F';
    if (num >= 10) return static_cast<char>('A' + num - 10);
    return static_cast<char>('0' + num);
}

std::string UGUIMath::DecimalToHex8(int num) {
    // The cast and mask keep the low byte, negatives included: -1 gives FF and 256 gives 00.
    return fmt::format("{:02X}", static_cast<std::uint32_t>(num) & 0xFFu);
}

std::string UGUIMath::DecimalToHex24(int num) {
    return fmt::format("{:06X}", static_cast<std::uint32_t>(num) & 0xFFFFFFu);
}

std::string UGUIMath::DecimalToHex32(int num) {
    return fmt::format("{:08X}", static_cast<std::uint32_t>(num));
}

int UGUIMath::ColorToInt(engine::Color c) {
    // Each channel has to lie in 0 to 1 for its rounded value to fit one byte; 0.5 becomes 127.5,
    // which rounds to 128.
    auto channel = [](float v) { return static_cast<std::uint32_t>(RoundToInt(v * 255.0f)); };
    const std::uint32_t packed =
        (channel(c.r) << 24) | (channel(c.g) << 16) | (channel(c.b) << 8) | channel(c.a);
    // A red of 0.5 or more sets the top bit, so the int is negative; IntToColor casts back to
    // unsigned before the shifts.
    return static_cast<int>(packed);
}

engine::Color UGUIMath::IntToColor(int val) {
    return Channels(static_cast<std::uint32_t>(val));
}

engine::Color UGUIMath::HexToColor(std::uint32_t val) {
    return Channels(val);
}

std::string UGUIMath::IntToBinary(int val, int bits) {
    std::string out;
    const auto v = static_cast<std::uint32_t>(val);
    for (int left = bits; left > 0; --left) {
        // left counts the digits still to come, so a space goes before the last 24, 16 and 8 of
        // them. A width of exactly 8 therefore starts with a space.
        if (left == 8 || left == 16 || left == 24) out += ' ';
        const int bit = left - 1;
        // Places from bit 32 up print as 0, since shifting a 32-bit value that far is undefined.
        out += bit < 32 && ((v >> bit) & 1u) ? '1' : '0';
    }
    return out;
}

// ---- texture rectangles

engine::Rect UGUIMath::ConvertToTexCoords(engine::Rect rect, int width, int height) {
    if (width == 0 || height == 0) return rect;
    const auto w = static_cast<float>(width), h = static_cast<float>(height);
    // Flips y, so yMax becomes the lower edge: with height 100, y from 20 to 60 gives 0.4 to 0.8.
    return engine::Rect::MinMax({rect.xMin() / w, 1.0f - rect.yMax() / h},
                                {rect.xMax() / w, 1.0f - rect.yMin() / h});
}

engine::Rect UGUIMath::ConvertToPixels(engine::Rect rect, int width, int height, bool round) {
    const auto w = static_cast<float>(width), h = static_cast<float>(height);
    // Undoes ConvertToTexCoords with the same flip: 0.4 to 0.8 at height 100 gives y from 20 to
    // 60.
    glm::vec2 lo{rect.xMin() * w, (1.0f - rect.yMax()) * h};
    glm::vec2 hi{rect.xMax() * w, (1.0f - rect.yMin()) * h};
    if (round) {
        lo = {Round(lo.x), Round(lo.y)};
        hi = {Round(hi.x), Round(hi.y)};
    }
    return engine::Rect::MinMax(lo, hi);
}

engine::Rect UGUIMath::MakePixelPerfect(engine::Rect rect) {
    // Rounds edges, not position and size, so rectangles that share an edge still share it
    // afterwards.
    return engine::Rect::MinMax({Round(rect.xMin()), Round(rect.yMin())},
                                {Round(rect.xMax()), Round(rect.yMax())});
}

engine::Rect UGUIMath::MakePixelPerfect(engine::Rect rect, int width, int height) {
    rect = MakePixelPerfect(ConvertToPixels(rect, width, height, true));
    return ConvertToTexCoords(rect, width, height);
}

glm::vec2 UGUIMath::ConstrainRect(glm::vec2 minRect, glm::vec2 maxRect, glm::vec2 minArea,
                                  glm::vec2 maxArea) {
    const glm::vec2 contentSize = maxRect - minRect;
    const glm::vec2 areaSize = maxArea - minArea;
    for (int axis = 0; axis < 2; ++axis) {
        const float diff = contentSize[axis] - areaSize[axis];
        // Content larger than the area would break both limits at once. Widening the area by diff
        // on both sides lets the content slide between its edges: 120 wide in 0 to 100 gives -20
        // to 120, so a minRect from -20 to 0 needs no shift.
        if (diff > 0.0f) {
            minArea[axis] -= diff;
            maxArea[axis] += diff;
        }
    }
    glm::vec2 offset(0.0f);
    for (int axis = 0; axis < 2; ++axis) {
        if (minRect[axis] < minArea[axis]) offset[axis] += minArea[axis] - minRect[axis];
        if (maxRect[axis] > maxArea[axis]) offset[axis] -= maxRect[axis] - maxArea[axis];
    }
    return offset;
}

// ---- springs

float UGUIMath::SpringLerp(float strength, float deltaTime) {
    const int ms = SpringSteps(deltaTime);
    const float c = SpringFactor(strength);
    float t = 0.0f;
    // Closes the same share of the remaining gap each step, so t nears 1 without passing it: with
    // c = 0.01, 100 steps reach about 0.634.
    for (int i = 0; i < ms; ++i) t += (1.0f - t) * c;
    return t;
}

float UGUIMath::SpringLerp(float from, float to, float strength, float deltaTime) {
    const int ms = SpringSteps(deltaTime);
    const float c = SpringFactor(strength);
    for (int i = 0; i < ms; ++i) from += (to - from) * c;
    return from;
}

glm::vec2 UGUIMath::SpringLerp(glm::vec2 from, glm::vec2 to, float strength, float deltaTime) {
    // One blend factor serves both axes, so the point stays on the straight line to its goal.
    return from + (to - from) * std::clamp(SpringLerp(strength, deltaTime), 0.0f, 1.0f);
}

glm::vec3 UGUIMath::SpringLerp(glm::vec3 from, glm::vec3 to, float strength, float deltaTime) {
    return from + (to - from) * std::clamp(SpringLerp(strength, deltaTime), 0.0f, 1.0f);
}

glm::quat UGUIMath::SpringLerp(glm::quat from, glm::quat to, float strength, float deltaTime) {
    return glm::slerp(from, to, std::clamp(SpringLerp(strength, deltaTime), 0.0f, 1.0f));
}

glm::vec3 UGUIMath::SpringDampen(glm::vec3& velocity, float strength, float deltaTime) {
    const int ms = SpringSteps(deltaTime);
    const float k = 1.0f - strength * 0.001f;
    const float f = std::pow(k, static_cast<float>(ms));
    // Must use the velocity as it was on entry, so it comes before the line that damps it.
    const glm::vec3 offset = velocity * DampenDistanceFactor(k, ms, f) * 0.06f;
    velocity *= f;
    return offset;
}

glm::vec2 UGUIMath::SpringDampen(glm::vec2& velocity, float strength, float deltaTime) {
    glm::vec3 v(velocity, 0.0f);
    const glm::vec3 offset = SpringDampen(v, strength, deltaTime);
    velocity = glm::vec2(v);
    return glm::vec2(offset);
}

// ---- hit-test distances

float UGUIMath::DistancePointToLineSegment(glm::vec2 point, glm::vec2 a, glm::vec2 b) {
    const glm::vec2 ab = b - a;
    const float l = glm::dot(ab, ab);
    // Equal ends would make the division below one by zero.
    if (l == 0.0f) return glm::distance(point, a);
    // t is the place of the projection, 0 at a and 1 at b. For a (0, 0), b (10, 0) and point (12,
    // 3) it is 1.2, so the distance is taken to b, about 3.61.
    const float t = glm::dot(point - a, ab) / l;
    if (t < 0.0f) return glm::distance(point, a);
    if (t > 1.0f) return glm::distance(point, b);
    return glm::distance(point, a + t * ab);
}

float UGUIMath::DistanceToRectangle(const std::array<glm::vec2, 4>& screenPoints, glm::vec2 mousePos) {
    bool inside = false;
    // Edges 0-0, 1-0, 2-1, 3-2 and 0-3: the first never crosses.
    int previous = 0;
    for (int i = 0; i < 5; ++i) {
        const glm::vec2 p = screenPoints[static_cast<std::size_t>(RepeatIndex(i, 4))];
        const glm::vec2 q = screenPoints[static_cast<std::size_t>(previous)];
        previous = RepeatIndex(i, 4);
        // Skips edges with both ends on the same side of the mouse's row, horizontal ones
        // included, so q.y - p.y below is not zero.
        if ((p.y > mousePos.y) == (q.y > mousePos.y)) continue;
        // Each edge crossed to the right of the mouse flips the flag, and an odd count means
        // inside. In a square from 0 to 10, a mouse at (5, 5) crosses only the edge at x = 10.
        if (mousePos.x < p.x + (mousePos.y - p.y) * (q.x - p.x) / (q.y - p.y)) inside = !inside;
    }
    if (inside) return 0.0f;
    // Neighbouring points are joined into sides, so they must run around the rectangle in order.
    float dist = DistancePointToLineSegment(mousePos, screenPoints[0], screenPoints[1]);
    for (std::size_t i = 1; i < 4; ++i)
        dist =
            std::min(dist, DistancePointToLineSegment(mousePos, screenPoints[i], screenPoints[(i + 1) % 4]));
    return dist;
}

float UGUIMath::DistanceToRectangle(const std::array<glm::vec3, 4>& worldPoints, glm::vec2 mousePos,
                                    const engine::Camera& cam) {
    std::array<glm::vec2, 4> screen;
    for (std::size_t i = 0; i < 4; ++i) screen[i] = glm::vec2(cam.WorldToScreenPoint(worldPoints[i]));
    return DistanceToRectangle(screen, mousePos);
}

// ---- screen, DPI and positions

int UGUIMath::AdjustByDPI(float height) {
#if defined(__ANDROID__) || defined(QUELL_IOS)
    constexpr float kFallbackDpi = 160.0f;
#else
    constexpr float kFallbackDpi = 96.0f;
#endif
    const float dpi = engine::Screen::dpi != 0.0f ? engine::Screen::dpi : kFallbackDpi;
    // Odd results go up to the next even number: at 192 dpi, a height of 50 gives 25 and then 26.
    const int h = RoundToInt(96.0f / dpi * height);
    return h % 2 != 0 ? h + 1 : h;
}

namespace {

glm::vec2 ScreenToLocal(glm::vec2 pos, const engine::Transform& relativeTo, const engine::Transform& space) {
    const int layer = relativeTo.gameObject().layer();
    // The camera comes from relativeTo's layer even when space is its parent. Without one, the
    // screen position is returned unconverted.
    engine::Camera* cam = UGUITools::FindCameraForLayer(layer);
    if (!cam) {
        engine::Log::Warning("No camera found for layer {}", layer);
        return pos;
    }
    const glm::vec3 world = cam->ScreenToWorldPoint({pos.x, pos.y, 0.0f});
    return glm::vec2(space.InverseTransformPoint(world));
}

}  // namespace

glm::vec2 UGUIMath::ScreenToPixels(glm::vec2 pos, const engine::Transform& relativeTo) {
    return ScreenToLocal(pos, relativeTo, relativeTo);
}

glm::vec2 UGUIMath::ScreenToParentPixels(glm::vec2 pos, const engine::Transform& relativeTo) {
    const engine::Transform* parent = relativeTo.parent();
    return ScreenToLocal(pos, relativeTo, parent ? *parent : relativeTo);
}

glm::vec3 UGUIMath::WorldToLocalPoint(glm::vec3 worldPos, const engine::Camera& worldCam,
                                      const engine::Camera& uiCam, const engine::Transform* relativeTo) {
    // Viewport coordinates link the two cameras: the centre of one view lands at the centre of the
    // other.
    const glm::vec3 p = uiCam.ViewportToWorldPoint(worldCam.WorldToViewportPoint(worldPos));
    if (!relativeTo) return p;
    const engine::Transform* parent = relativeTo->parent();
    return parent ? parent->InverseTransformPoint(p) : p;
}

void UGUIMath::OverlayPosition(engine::Transform& trans, glm::vec3 worldPos, const engine::Camera& worldCam,
                               const engine::Camera& myCam) {
    const glm::vec3 p = myCam.ViewportToWorldPoint(worldCam.WorldToViewportPoint(worldPos));
    const engine::Transform* parent = trans.parent();
    // A local position is measured from the parent; for a root object it equals the world
    // position.
    trans.SetLocalPosition(parent ? parent->InverseTransformPoint(p) : p);
}

void UGUIMath::OverlayPosition(engine::Transform& trans, glm::vec3 worldPos, const engine::Camera& worldCam) {
    // Without a camera for its layer, the object stays where it is.
    if (engine::Camera* myCam = UGUITools::FindCameraForLayer(trans.gameObject().layer()))
        OverlayPosition(trans, worldPos, worldCam, *myCam);
}

void UGUIMath::OverlayPosition(engine::Transform& trans, const engine::Transform& target) {
    engine::Camera* myCam = UGUITools::FindCameraForLayer(trans.gameObject().layer());
    engine::Camera* worldCam = UGUITools::FindCameraForLayer(target.gameObject().layer());
    // Each object's own layer picks its camera, and nothing moves unless both are found.
    if (myCam && worldCam) OverlayPosition(trans, target.position(), *worldCam, *myCam);
}

}  // namespace quell
