#pragma once

#include <array>
#include <cstdint>
#include <string>

#include <glm/gtc/quaternion.hpp>
#include <glm/vec2.hpp>
#include <glm/vec3.hpp>

#include "engine/object/Color.h"
#include "engine/scene/Rect.h"

namespace engine {
class Camera;
class Transform;
}  // namespace engine

namespace quell {

// The widget toolkit's numeric helpers: index and angle wrapping, hexadecimal and colour packing,
// texture rectangles, frame-rate independent springs, hit-test distances and conversions between
// screen, world and UI-local positions. Stateless; the camera forms run on the main thread.
class UGUIMath {
public:
    // ---- scalars and indices

    static float Lerp(float from, float to, float factor);  // factor not clamped
    static int ClampIndex(int val, int max);
    static int RepeatIndex(int val, int max);  // 0 when max <= 0
    // Into -180..180 (both ends kept as they are) for any finite input.
    static float WrapAngle(float angle);
    static float Wrap01(float value);
    static float RotateTowards(float from, float to, float maxAngle);

    // ---- hexadecimal and colours

    static int HexToDecimal(char ch);  // 15 for anything that is no hex digit
    static char DecimalToHexChar(int num);
    static std::string DecimalToHex8(int num);
    static std::string DecimalToHex24(int num);
    static std::string DecimalToHex32(int num);
    // RRGGBBAA in one integer, each channel rounded half to even and not clamped.
    static int ColorToInt(engine::Color c);
    static engine::Color IntToColor(int val);
    static engine::Color HexToColor(std::uint32_t val);
    // `bits` digits, high bit first, with a blank before each group of 8 below the top.
    static std::string IntToBinary(int val, int bits);

    // ---- texture rectangles (the vertical axis of texture coordinates is flipped)

    static engine::Rect ConvertToTexCoords(engine::Rect rect, int width, int height);
    static engine::Rect ConvertToPixels(engine::Rect rect, int width, int height, bool round);
    static engine::Rect MakePixelPerfect(engine::Rect rect);
    static engine::Rect MakePixelPerfect(engine::Rect rect, int width, int height);
    // The offset that moves the content (minRect..maxRect) into the area; content larger than the
    // area is allowed to overhang it by the difference on both sides.
    static glm::vec2 ConstrainRect(glm::vec2 minRect, glm::vec2 maxRect, glm::vec2 minArea,
                                   glm::vec2 maxArea);

    // ---- springs: stepped once per millisecond of deltaTime, at most one second a call

    static float SpringLerp(float strength, float deltaTime);
    static float SpringLerp(float from, float to, float strength, float deltaTime);
    static glm::vec2 SpringLerp(glm::vec2 from, glm::vec2 to, float strength, float deltaTime);
    static glm::vec3 SpringLerp(glm::vec3 from, glm::vec3 to, float strength, float deltaTime);
    static glm::quat SpringLerp(glm::quat from, glm::quat to, float strength, float deltaTime);
    // The distance to move this frame; the velocity is damped in place.
    static glm::vec3 SpringDampen(glm::vec3& velocity, float strength, float deltaTime);
    static glm::vec2 SpringDampen(glm::vec2& velocity, float strength, float deltaTime);

    // ---- hit-test distances

    static float DistancePointToLineSegment(glm::vec2 point, glm::vec2 a, glm::vec2 b);
    // 0 inside the quadrilateral, else the distance to its nearest edge.
    static float DistanceToRectangle(const std::array<glm::vec2, 4>& screenPoints, glm::vec2 mousePos);
    static float DistanceToRectangle(const std::array<glm::vec3, 4>& worldPoints, glm::vec2 mousePos,
                                     const engine::Camera& cam);

    // ---- screen, DPI and positions

    // An even pixel height for the screen's DPI against 96.
    static int AdjustByDPI(float height);
    static glm::vec2 ScreenToPixels(glm::vec2 pos, const engine::Transform& relativeTo);
    static glm::vec2 ScreenToParentPixels(glm::vec2 pos, const engine::Transform& relativeTo);
    static glm::vec3 WorldToLocalPoint(glm::vec3 worldPos, const engine::Camera& worldCam,
                                       const engine::Camera& uiCam, const engine::Transform* relativeTo);
    static void OverlayPosition(engine::Transform& trans, glm::vec3 worldPos, const engine::Camera& worldCam,
                                const engine::Camera& myCam);
    static void OverlayPosition(engine::Transform& trans, glm::vec3 worldPos, const engine::Camera& worldCam);
    static void OverlayPosition(engine::Transform& trans, const engine::Transform& target);
};

}  // namespace quell
