#pragma once

#include <memory>
#include <string_view>
#include <vector>

#include <glm/vec2.hpp>

#include "engine/object/Color.h"
#include "engine/ui/UIVertex.h"

namespace engine {

class Font;
class Texture;

enum class TextAnchor {
    UpperLeft,
    UpperCenter,
    UpperRight,
    MiddleLeft,
    MiddleCenter,
    MiddleRight,
    LowerLeft,
    LowerCenter,
    LowerRight
};
enum class HorizontalWrapMode { Wrap, Overflow };
enum class VerticalWrapMode { Truncate, Overflow };

struct TextGenerationSettings {
    const Font* font = nullptr;
    int fontSize = 14;
    float pixelScale = 1.0f;  // screen pixels per text unit: glyphs are drawn at fontSize * pixelScale
    Color color = Color::White();
    TextAnchor alignment = TextAnchor::UpperLeft;
    HorizontalWrapMode horizontalOverflow = HorizontalWrapMode::Wrap;
    VerticalWrapMode verticalOverflow = VerticalWrapMode::Truncate;
    float lineSpacing = 1.0f;
    bool richText = true;
    glm::vec2 extents{0.0f};  // the rect's size; 0 width never wraps
    glm::vec2 pivot{0.5f};
    bool generateQuads = true;  // false to measure only
};

struct TextLineInfo {
    int startCharIdx = 0;  // first codepoint of the line
    int charCount = 0;     // codepoints, the line break included
    float width = 0;       // without trailing spaces
    float height = 0;      // the line's height before line spacing
    float topY = 0;        // relative to the top of the text block, downwards negative
};

// Lays out UTF-8 text: rich-text tags (<color=#RRGGBB[AA]> or a colour name, <size=n>; <b> and <i>
// are accepted and drawn plain), word wrap (and breaks between CJK characters), alignment and
// truncation. Every codepoint of the source text gets exactly one quad, in order; tags, line breaks,
// spaces and truncated characters get zero-area quads, so effects can index quads by character.
class TextGenerator {
public:
    void Populate(std::string_view utf8, const TextGenerationSettings& settings);

    const std::vector<TextLineInfo>& lines() const { return lines_; }
    int lineCount() const { return static_cast<int>(lines_.size()); }
    int visibleLineCount() const { return visibleLines_; }
    int characterCount() const { return static_cast<int>(chars_.size()); }
    // The widest line and the block height (all lines, before truncation).
    float width() const { return width_; }
    float height() const { return height_; }

    // Four vertices per codepoint: top-left, top-right, bottom-right, bottom-left.
    const std::vector<UIVertex>& vertices() const { return vertices_; }
    // The font atlas the quads' texture coordinates refer to.
    const std::shared_ptr<const Texture>& texture() const { return texture_; }

private:
    struct CharInfo {
        char32_t cp = 0;
        bool hidden = false;  // part of a rich-text tag
        int size = 0;
        bool hasColor = false;
        Color color;
        float advance = 0;  // kerning with the previous character included, set per line
        float kerning = 0;  // the part of `advance` that moves this glyph against the previous one
    };

    void Parse(std::u32string_view text, const TextGenerationSettings& s);
    void BreakLines(const TextGenerationSettings& s);
    void BuildQuads(const TextGenerationSettings& s);
    // The pen's move over character i; `kerning` receives its kerning with `previous`.
    float Advance(std::size_t i, char32_t previous, const TextGenerationSettings& s, float& kerning) const;

    std::vector<CharInfo> chars_;
    std::vector<TextLineInfo> lines_;
    std::vector<float> lineAscent_;
    int visibleLines_ = 0;
    float width_ = 0;
    float height_ = 0;
    std::vector<UIVertex> vertices_;
    std::shared_ptr<const Texture> texture_;
};

}  // namespace engine
