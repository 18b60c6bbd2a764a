/*
 * Converts colours between floats, bytes and hex text, and blends them. Parse reads digits into
 * bytes and ends in FromBytes; ToHex goes back through ToByte, which rounds, so a parsed colour
 * prints with the same bytes.
 */
#include "engine/object/Color.h"

#include <algorithm>
#include <cmath>

#include <fmt/core.h>

namespace engine {

namespace {

int HexDigit(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    return -1;
}

// Clamps first, so values outside 0..1 cannot wrap: 1.5 gives 255. Rounding makes 0.5 into 128,
// from 127.5.
std::uint8_t ToByte(float v) {
    return static_cast<std::uint8_t>(std::lround(std::clamp(v, 0.0f, 1.0f) * 255.0f));
}

}  // namespace

Color Color::FromBytes(std::uint8_t r, std::uint8_t g, std::uint8_t b, std::uint8_t a) {
    return {r / 255.0f, g / 255.0f, b / 255.0f, a / 255.0f};
}

Color Color::Lerp(const Color& a, const Color& b, float t) {
    // Keeps the result between the two ends: t = 2 gives b, not a colour beyond it.
    t = std::clamp(t, 0.0f, 1.0f);
    return {a.r + (b.r - a.r) * t, a.g + (b.g - a.g) * t, a.b + (b.b - a.b) * t, a.a + (b.a - a.a) * t};
}

std::optional<Color> Color::Parse(std::string_view text) {
    if (!text.empty() && text.front() == '#') text.remove_prefix(1);
    if (text.size() != 3 && text.size() != 4 && text.size() != 6 && text.size() != 8) return std::nullopt;
    // Rejects bad digits up front, so the -1 from HexDigit never reaches the arithmetic below.
    for (char c : text)
        if (HexDigit(c) < 0) return std::nullopt;
    // Alpha stays 255, opaque, when the text has three or six digits.
    std::uint8_t v[4] = {255, 255, 255, 255};
    if (text.size() <= 4) {
        // Times 17 doubles the digit: 'F' gives 255 and '8' gives 136, which is 0x88.
        for (std::size_t i = 0; i < text.size(); ++i)
            v[i] = static_cast<std::uint8_t>(HexDigit(text[i]) * 17);
    } else {
        for (std::size_t i = 0; i < text.size() / 2; ++i)
            v[i] = static_cast<std::uint8_t>(HexDigit(text[2 * i]) * 16 + HexDigit(text[2 * i + 1]));
    }
    return FromBytes(v[0], v[1], v[2], v[3]);
}

std::string Color::ToHex() const {
    return fmt::format("#{:02X}{:02X}{:02X}{:02X}", ToByte(r), ToByte(g), ToByte(b), ToByte(a));
}

}  // namespace engine
