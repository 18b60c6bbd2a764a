/*
 * A plain colour value of four floats with conversions to bytes, hex text and glm vectors. Nothing
 * is clamped on construction or multiplication, so values may leave 0..1; Lerp clamps only its
 * factor, and ToHex clamps as it writes.
 */
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include <glm/vec4.hpp>

namespace engine {

// Linear RGBA in 0..1, as the UI uses it.
struct Color {
    // A default colour is opaque white, which leaves another colour unchanged when multiplied.
    float r = 1, g = 1, b = 1, a = 1;

    constexpr Color() = default;
    constexpr Color(float r_, float g_, float b_, float a_ = 1.0f) : r(r_), g(g_), b(b_), a(a_) {}

    static constexpr Color White() { return {1, 1, 1, 1}; }
    static constexpr Color Black() { return {0, 0, 0, 1}; }
    static constexpr Color Clear() { return {0, 0, 0, 0}; }
    static Color FromBytes(std::uint8_t r, std::uint8_t g, std::uint8_t b, std::uint8_t a = 255);
    static Color Lerp(const Color& a, const Color& b, float t);

    // "#RGB", "#RGBA", "#RRGGBB" or "#RRGGBBAA" (the "#" is optional).
    static std::optional<Color> Parse(std::string_view text);
    std::string ToHex() const;  // "#RRGGBBAA"

    glm::vec4 ToVec4() const { return {r, g, b, a}; }
    static Color FromVec4(const glm::vec4& v) { return {v.x, v.y, v.z, v.w}; }

    // Multiplies alpha as well: two colours with alpha 0.5 give 0.25.
    Color operator*(const Color& o) const { return {r * o.r, g * o.g, b * o.b, a * o.a}; }
    // Compares the floats exactly, so results of arithmetic may differ by rounding.
    bool operator==(const Color&) const = default;
};

}  // namespace engine
