#pragma once

#include <span>
#include <string>
#include <string_view>

#include <glm/vec2.hpp>
#include <glm/vec3.hpp>

#include "engine/object/Color.h"

namespace engine {
class RectTransform;
class Transform;
}  // namespace engine

namespace quell {

// Rectangles, colours and arcs shared by the page framework and the game's flying effects.
class UIUtils {
public:
    // A new object that fills `paren`: anchors (0, 0) to (1, 1), no offsets, scale one, at zero.
    static engine::RectTransform* CreatRectTransform(engine::Transform* paren, std::string name);
    // Under `paren` with no offsets (anchors kept) and scale one.
    static engine::RectTransform* SetUIParent(engine::RectTransform* rectForm, engine::Transform* paren);
    // Stretched over its parent with no offsets and scale one.
    static engine::RectTransform* RestRectTransform(engine::RectTransform* rectForm);

    // Bytes 0..255 to a colour: red, green, blue with alpha one; opaque white for fewer than three.
    static engine::Color GetColorByFloatArr(std::span<const float> arr);
    // All four channels from bytes; opaque white for fewer than four entries.
    static engine::Color GetColorByFloatArr32(std::span<const float> arr);
    // "RRGGBB" or "RRGGBBAA" without "#"; five characters or fewer give opaque white. Throws
    // std::invalid_argument for a pair that is not hexadecimal.
    static engine::Color Color16String(std::string_view ctr16);

    // The quadratic Bézier point; t is not clamped.
    static glm::vec3 GetBezierPoint(float t, glm::vec3 start, glm::vec3 center, glm::vec3 end);
    // Straight from start to end over clamped t, with an unclamped bulge of `height` at t = 0.5
    // added to y (ParabolaY, Parabola) or x (ParabolaX).
    static glm::vec3 ParabolaY(glm::vec3 start, glm::vec3 end, float height, float t);
    static glm::vec3 ParabolaX(glm::vec3 start, glm::vec3 end, float height, float t);
    static glm::vec2 Parabola(glm::vec2 start, glm::vec2 end, float height, float t);
};

}  // namespace quell
