#pragma once

#include <cstdint>

#include <glm/vec3.hpp>
#include <glm/vec4.hpp>

#include "engine/object/Color.h"

namespace engine {

// An 8-bit colour, as mesh vertices carry it.
struct Color32 {
    std::uint8_t r = 255, g = 255, b = 255, a = 255;

    static Color32 From(const Color& c);  // rounded to the nearest step, clamped to 0..255
    Color ToColor() const { return Color::FromBytes(r, g, b, a); }
    bool operator==(const Color32&) const = default;
};

// One vertex of a UI mesh, in the graphic's local space. Effects use the spare channels (uv1..uv3,
// normal, tangent) to pass data to the renderer.
struct UIVertex {
    glm::vec3 position{0.0f};
    glm::vec3 normal{0.0f, 0.0f, -1.0f};
    glm::vec4 tangent{1.0f, 0.0f, 0.0f, -1.0f};
    Color32 color;
    glm::vec4 uv0{0.0f};
    glm::vec4 uv1{0.0f};
    glm::vec4 uv2{0.0f};
    glm::vec4 uv3{0.0f};

    static UIVertex Simple(glm::vec3 position, Color32 color, glm::vec4 uv0 = glm::vec4(0.0f)) {
        UIVertex v;
        v.position = position;
        v.color = color;
        v.uv0 = uv0;
        return v;
    }
};

}  // namespace engine
