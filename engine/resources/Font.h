#pragma once

#include <cstdint>
#include <filesystem>
#include <map>
#include <memory>
#include <string_view>
#include <unordered_map>
#include <vector>

#include <glm/vec2.hpp>
#include <glm/vec4.hpp>

#include "engine/object/Object.h"

typedef struct _TTF_Font TTF_Font;

namespace engine {

class Texture;

// A TrueType font through SDL2_ttf: one opened face per pixel size, metrics for layout, and a glyph
// atlas texture that grows as text asks for glyphs. Main thread only. Measuring needs no display.
class Font : public Object {
public:
    struct Metrics {
        int ascent = 0;      // above the baseline
        int descent = 0;     // below it (negative)
        int lineHeight = 0;  // baseline to baseline
    };
    struct GlyphMetrics {
        float advance = 0;
        bool provided = false;  // false: the font draws its missing-glyph box
    };
    // A glyph image in the atlas: its box relative to the pen on the baseline (y up), in pixels of
    // the size it was drawn at, and its atlas texture coordinates (xMin, yMin, xMax, yMax), v up.
    struct GlyphImage {
        glm::vec2 offset{0.0f};
        glm::vec2 size{0.0f};
        glm::vec4 uv{0.0f};
        bool empty = true;  // spaces and glyphs that did not fit
    };

    // Null (logged) when the file cannot be read or is not a font.
    static std::shared_ptr<Font> FromFile(const std::filesystem::path& file);
    ~Font() override;

    const std::filesystem::path& path() const { return path_; }

    Metrics metrics(int size) const;
    GlyphMetrics Glyph(char32_t codepoint, int size) const;
    float Kerning(char32_t left, char32_t right, int size) const;
    bool HasGlyph(char32_t codepoint) const;
    // One line of UTF-8 text, rich text not interpreted.
    float MeasureWidth(std::string_view utf8, int size) const;

    // Draws the glyph into the atlas on first request. The reference stays valid until the next request.
    const GlyphImage& RequestGlyph(char32_t codepoint, int pixelSize) const;
    // The texture the glyphs requested so far live in. When the atlas must grow it becomes a new
    // texture; meshes built against the old one keep drawing from it until they are rebuilt.
    std::shared_ptr<const Texture> atlas() const;

    static constexpr int kMaxAtlasSize = 2048;

private:
    explicit Font(std::filesystem::path path, std::vector<std::uint8_t> bytes);

    TTF_Font* Face(int size) const;
    bool Place(int w, int h, int& x, int& y) const;
    void GrowAtlas() const;
    void RefreshUVs() const;

    struct Slot {
        GlyphImage image;
        int x = 0, y = 0, w = 0, h = 0;  // in the atlas surface, y down
    };
    struct Shelf {
        int y = 0, height = 0, x = 0;
    };

    std::filesystem::path path_;
    std::vector<std::uint8_t> bytes_;
    mutable std::map<int, TTF_Font*> faces_;
    mutable std::unordered_map<std::uint64_t, GlyphMetrics> metrics_;
    mutable std::unordered_map<std::uint64_t, Slot> glyphs_;
    mutable std::shared_ptr<Texture> atlas_;
    mutable std::vector<Shelf> shelves_;
    mutable int nextShelfY_ = 0;
};

}  // namespace engine
