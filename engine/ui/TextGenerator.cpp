/*
 * Lays out UTF-8 text and builds one quad per character. Populate runs three steps that depend on
 * each other's results: Parse fills chars_ with sizes, colours and hidden tags, BreakLines groups
 * them into lines_ and counts the visible ones, and BuildQuads places them around the pivot.
 * Layout is done in unscaled font sizes with y pointing up, so lines run from 0 into negative
 * values. Glyph images are requested at the scaled pixel size and divided back.
 */
#include "engine/ui/TextGenerator.h"

#include <algorithm>
#include <cctype>
#include <charconv>
#include <cmath>
#include <optional>
#include <string>

#include <utf8.h>

#include "engine/resources/Font.h"
#include "engine/resources/Texture.h"

namespace engine {

namespace {

constexpr std::size_t kNone = static_cast<std::size_t>(-1);
// Bounds the search for '>' after each '<', so stray '<' signs in a long text stay cheap. The '>'
// may be at most 64 places on, which leaves 63 characters for the tag.
constexpr std::size_t kMaxTagLength = 64;

bool IsSpace(char32_t c) {
    return c == U' ' || c == U'\t' || c == 0x3000;
}
// Tab is left out because it has a width of its own and counts as a space.
bool IsControl(char32_t c) {
    return c < 0x20 && c != U'\t';
}
bool HasNoInk(char32_t c) {
    return IsSpace(c) || IsControl(c);
}

// Characters of scripts written without spaces: a line may break before or after any of them.
bool IsWide(char32_t c) {
    return (c >= 0x2E80 && c <= 0x9FFF) || (c >= 0xAC00 && c <= 0xD7AF) || (c >= 0xF900 && c <= 0xFAFF) ||
           (c >= 0xFF00 && c <= 0xFFEF) || (c >= 0x20000 && c <= 0x2FFFF);
}

// The comparison is exact, but Parse has already put the tag in lower case, so "Red" is found too.
std::optional<Color> NamedColor(std::string_view name) {
    struct Named {
        std::string_view name;
        const char* hex;
    };
    static constexpr Named kNames[] = {
        {"aqua", "00FFFF"},    {"black", "000000"},    {"blue", "0000FF"},      {"brown", "A52A2A"},
        {"cyan", "00FFFF"},    {"darkblue", "0000A0"}, {"fuchsia", "FF00FF"},   {"green", "008000"},
        {"grey", "808080"},    {"gray", "808080"},     {"lightblue", "ADD8E6"}, {"lime", "00FF00"},
        {"magenta", "FF00FF"}, {"maroon", "800000"},   {"navy", "000080"},      {"olive", "808000"},
        {"orange", "FFA500"},  {"purple", "800080"},   {"red", "FF0000"},       {"silver", "C0C0C0"},
        {"teal", "008080"},    {"white", "FFFFFF"},    {"yellow", "FFFF00"},
    };
    for (const Named& n : kNames)
        if (n.name == name) return Color::Parse(n.hex);
    return std::nullopt;
}

std::string_view Unquote(std::string_view v) {
    // Quotes go only as a matching pair, and the length check keeps a lone quote from serving as
    // both ends.
    if (v.size() >= 2 && (v.front() == '"' || v.front() == '\'') && v.back() == v.front())
        return v.substr(1, v.size() - 2);
    return v;
}

}  // namespace

void TextGenerator::Populate(std::string_view utf8, const TextGenerationSettings& settings) {
    std::string clean;
    clean.reserve(utf8.size());
    // Invalid bytes are replaced first, because utf8to32 throws on malformed input.
    utf8::replace_invalid(utf8.begin(), utf8.end(), std::back_inserter(clean));
    std::u32string text = utf8::utf8to32(clean);
    Parse(text, settings);
    BreakLines(settings);
    // Cleared even when no quads are wanted, so a measuring run never leaves quads from an earlier
    // one.
    vertices_.clear();
    texture_.reset();
    if (settings.generateQuads) BuildQuads(settings);
}

void TextGenerator::Parse(std::u32string_view text, const TextGenerationSettings& s) {
    // One entry per code point, tags included. Tags are hidden rather than removed, so an index
    // into chars_ is also an index into the decoded text.
    chars_.assign(text.size(), CharInfo{});
    std::vector<Color> colors;
    std::vector<int> sizes;
    // Returns true when the tag was understood and is to be hidden; on false its characters stay
    // visible as ordinary text.
    auto applyTag = [&](std::string_view tag) {
        // Accepted and hidden, but nothing is pushed, so these tags leave the glyphs as they are.
        if (tag == "b" || tag == "/b" || tag == "i" || tag == "/i") return true;
        if (tag == "/color") {
            // A closing tag without an open one is shown as text. The stack makes nesting work:
            // after a blue part inside a red one, the pop returns to red.
            if (colors.empty()) return false;
            colors.pop_back();
            return true;
        }
        if (tag == "/size") {
            if (sizes.empty()) return false;
            sizes.pop_back();
            return true;
        }
        if (tag.starts_with("color=")) {
            std::string_view value = Unquote(tag.substr(6));
            std::optional<Color> c = value.starts_with("#") ? Color::Parse(value) : NamedColor(value);
            if (!c) return false;
            colors.push_back(*c);
            return true;
        }
        if (tag.starts_with("size=")) {
            std::string_view value = Unquote(tag.substr(5));
            int size = 0;
            auto [end, ec] = std::from_chars(value.data(), value.data() + value.size(), size);
            // The whole value has to be a number from 1 to 1024: "20" passes, while "20px" stops
            // early and "0" is out of range.
            if (ec != std::errc() || end != value.data() + value.size() || size < 1 || size > 1024)
                return false;
            sizes.push_back(size);
            return true;
        }
        return false;
    };

    for (std::size_t i = 0; i < text.size(); ++i) {
        CharInfo& c = chars_[i];
        c.cp = text[i];
        c.size = sizes.empty() ? s.fontSize : sizes.back();
        c.hasColor = !colors.empty();
        if (c.hasColor) c.color = colors.back();
        if (!s.richText || c.cp != U'<') continue;
        std::size_t close = kNone;
        for (std::size_t j = i + 1; j < text.size() && j - i <= kMaxTagLength; ++j) {
            // A second '<' or a line end gives up on this one, so in "a < b <size=20>" the first
            // sign stays text and the second still starts a tag.
            if (text[j] == U'<' || text[j] == U'\n') break;
            if (text[j] == U'>') {
                close = j;
                break;
            }
        }
        if (close == kNone) continue;
        std::string tag;
        bool ascii = true;
        for (std::size_t j = i + 1; j < close; ++j) {
            if (text[j] > 0x7F) ascii = false;
            // The mask keeps the argument within what tolower accepts; a tag with any non-ASCII
            // character is rejected below anyway.
            tag.push_back(static_cast<char>(std::tolower(static_cast<unsigned char>(text[j] & 0x7F))));
        }
        if (!ascii || !applyTag(tag)) continue;
        // The outer loop jumps past the tag, so the characters it would have visited are filled in
        // here.
        for (std::size_t j = i; j <= close; ++j) {
            chars_[j].cp = text[j];
            chars_[j].hidden = true;
            chars_[j].size = c.size;
        }
        i = close;
    }
}

// The returned width includes the kerning, which is also handed out separately: a glyph of 10 with
// kerning -1 gives 9 and -1. A previous of 0 marks the start of a line, where no pair exists.
float TextGenerator::Advance(std::size_t i, char32_t previous, const TextGenerationSettings& s,
                             float& kerning) const {
    kerning = 0.0f;
    const CharInfo& c = chars_[i];
    if (!s.font || c.hidden || IsControl(c.cp)) return 0.0f;
    // A tab is always as wide as four spaces; it does not align to columns.
    if (c.cp == U'\t') return 4.0f * s.font->Glyph(U' ', c.size).advance;
    if (previous) kerning = s.font->Kerning(previous, c.cp, c.size);
    return s.font->Glyph(c.cp, c.size).advance + kerning;
}

// Fills lines greedily. pen is the full width so far, while content stops at the last character
// with ink, so trailing spaces do not count towards a line's width. lastBreak is the latest index
// where a new line could start, and breakWidth the line's width if it did.
void TextGenerator::BreakLines(const TextGenerationSettings& s) {
    lines_.clear();
    lineAscent_.clear();
    // A rect without width does not wrap, as otherwise each character would get a line of its own.
    const bool wrap = s.horizontalOverflow == HorizontalWrapMode::Wrap && s.extents.x > 0;
    // The small margin keeps rounding in the summed advances from wrapping a line that just fits.
    const float limit = s.extents.x + 0.01f;
    const std::size_t n = chars_.size();

    std::size_t lineStart = 0, lastBreak = kNone;
    float pen = 0, content = 0, breakWidth = 0;
    bool hasContent = false;
    char32_t previous = 0;
    auto finish = [&](std::size_t end, float width) {
        lines_.push_back({static_cast<int>(lineStart), static_cast<int>(end - lineStart), width, 0, 0});
        lineStart = end;
        pen = content = 0;
        hasContent = false;
        lastBreak = kNone;
        previous = 0;
    };

    for (std::size_t i = 0; i < n;) {
        CharInfo& c = chars_[i];
        c.advance = c.kerning = 0;
        if (c.hidden) {
            ++i;
            continue;
        }
        if (c.cp == U'\n') {
            // The line feed belongs to the line it ends, so "a\n" gives two lines, the second one
            // empty.
            finish(i + 1, content);
            ++i;
            continue;
        }
        float kerning = 0;
        const float advance = Advance(i, previous, s, kerning);
        const bool space = IsSpace(c.cp), wide = IsWide(c.cp);
        // Spaces may run past the edge. Requiring content puts at least one glyph on each wrapped
        // line, so a glyph wider than the rect cannot loop forever.
        if (wrap && !space && hasContent && pen + advance > limit) {
            if (lastBreak != kNone && lastBreak > lineStart) {
                // Goes back to the break and lays out the rest again. With "ab cd", 10 per
                // character and a limit near 45, the d would reach 50; the line ends after the
                // space with width 20, and c starts the next.
                std::size_t end = lastBreak;
                finish(end, breakWidth);
                i = end;
            } else {
                // A single word wider than the line is split before this character.
                finish(i, content);
            }
            continue;
        }
        // A break before a wide character needs something in front of it, or the line would be
        // empty.
        if (wide && hasContent) {
            lastBreak = i;
            breakWidth = content;
        }
        c.advance = advance;
        c.kerning = kerning;
        pen += advance;
        if (space) {
            lastBreak = i + 1;
            breakWidth = content;
        } else if (!IsControl(c.cp)) {
            content = pen;
            hasContent = true;
            if (wide) {
                lastBreak = i + 1;
                breakWidth = content;
            }
        }
        previous = c.cp;
        ++i;
    }
    // Always adds a last line, so even empty text has one line and its height.
    finish(n, content);

    // Heights: the tallest size on each line; an empty line takes the text's own size.
    width_ = 0;
    float top = 0;
    for (TextLineInfo& line : lines_) {
        // Hidden tag characters are ignored, so a large size tag around nothing does not raise the
        // line.
        int tallest = 0;
        for (int k = line.startCharIdx; k < line.startCharIdx + line.charCount; ++k)
            if (!chars_[static_cast<std::size_t>(k)].hidden)
                tallest = std::max(tallest, chars_[static_cast<std::size_t>(k)].size);
        if (tallest == 0) tallest = s.fontSize;
        Font::Metrics m = s.font ? s.font->metrics(tallest) : Font::Metrics{};
        line.height = static_cast<float>(m.lineHeight);
        line.topY = top;
        lineAscent_.push_back(static_cast<float>(m.ascent));
        top -= line.height * s.lineSpacing;
        width_ = std::max(width_, line.width);
    }
    // Line spacing lies between lines and is not added after the last: two lines of height 20 at
    // spacing 1.5 have tops 0 and -30, so the height is 50.
    height_ = lines_.empty() ? 0.0f : -lines_.back().topY + lines_.back().height;

    visibleLines_ = static_cast<int>(lines_.size());
    // Only lines that fit completely are kept, with half a unit of tolerance: three lines of 20 in
    // a height of 50 end at 20, 40 and 60, so two stay visible.
    if (s.verticalOverflow == VerticalWrapMode::Truncate) {
        visibleLines_ = 0;
        for (const TextLineInfo& line : lines_) {
            if (-line.topY + line.height > s.extents.y + 0.5f) break;
            ++visibleLines_;
        }
    }
}

// Each character adds four vertices, even when hidden, blank or cut off, so character i owns
// vertices 4i to 4i + 3.
void TextGenerator::BuildQuads(const TextGenerationSettings& s) {
    const std::size_t n = chars_.size();
    vertices_.reserve(n * 4);
    const Font* font = s.font;
    auto pixelSize = [&](int size) {
        return std::max(1, static_cast<int>(std::lround(size * s.pixelScale)));
    };
    auto drawable = [&](std::size_t i, int line) {
        return font && line < visibleLines_ && !chars_[i].hidden && !HasNoInk(chars_[i].cp);
    };

    // Ask for every glyph first; if the atlas had to grow meanwhile, ask again so that all quads
    // refer to the same texture.
    if (font) {
        for (int attempt = 0; attempt < 3; ++attempt) {
            std::shared_ptr<const Texture> before = font->atlas();
            for (int k = 0; k < static_cast<int>(lines_.size()); ++k)
                for (int i = lines_[k].startCharIdx; i < lines_[k].startCharIdx + lines_[k].charCount; ++i)
                    if (drawable(static_cast<std::size_t>(i), k))
                        font->RequestGlyph(chars_[i].cp, pixelSize(chars_[i].size));
            texture_ = font->atlas();
            // An unchanged atlas means that all requests of this pass went into the same texture.
            // The limit of three passes keeps the loop finite.
            if (texture_ == before) break;
        }
    }

    // The pivot is the origin: a rect of 200 by 100 with pivot 0.5, 0.5 starts at -100, -50.
    const float xMin = -s.pivot.x * s.extents.x, yMin = -s.pivot.y * s.extents.y;
    // The anchor's number holds both directions: 5 gives column 2 (right) and row 1 (middle).
    const int column = static_cast<int>(s.alignment) % 3, row = static_cast<int>(s.alignment) / 3;
    const float block =
        visibleLines_ > 0 ? -lines_[visibleLines_ - 1].topY + lines_[visibleLines_ - 1].height : 0.0f;
    // With yMin -50, a height of 100 and a block of 40, the text starts at 50 for the top row, 20
    // for the middle and -10 for the bottom.
    const float yTop = row == 0   ? yMin + s.extents.y
                       : row == 1 ? yMin + (s.extents.y + block) * 0.5f
                                  : yMin + block;

    for (int k = 0; k < static_cast<int>(lines_.size()); ++k) {
        const TextLineInfo& line = lines_[k];
        // The free space is shifted by none, half or all of it: a line of 60 in a width of 100
        // starts 0, 20 or 40 from the left.
        float pen = xMin + (s.extents.x - line.width) * 0.5f * static_cast<float>(column);
        const float baseline = yTop + line.topY - lineAscent_[k];
        for (int i = line.startCharIdx; i < line.startCharIdx + line.charCount; ++i) {
            const CharInfo& c = chars_[static_cast<std::size_t>(i)];
            Color color = s.color;
            // A tag replaces the colour but multiplies the alpha, so fading the whole text fades
            // its coloured parts as well.
            if (c.hasColor) color = {c.color.r, c.color.g, c.color.b, c.color.a * s.color.a};
            const Color32 c32 = Color32::From(color);
            // The kerning of a pair moves its second glyph, before that glyph is drawn.
            pen += c.kerning;
            Font::GlyphImage glyph;
            if (drawable(static_cast<std::size_t>(i), k)) glyph = font->RequestGlyph(c.cp, pixelSize(c.size));
            if (glyph.empty) {
                // All four corners share one point, so nothing is drawn but the vertex count stays
                // regular.
                UIVertex v = UIVertex::Simple({pen, baseline, 0}, c32);
                for (int q = 0; q < 4; ++q) vertices_.push_back(v);
            } else {
                // Uses the rounded pixel size, not pixelScale itself: size 14 at scale 1.25 is
                // requested at 18, so the image is divided by 18/14 to match the layout.
                const float ratio = static_cast<float>(pixelSize(c.size)) / static_cast<float>(c.size);
                const float x0 = pen + glyph.offset.x / ratio, y0 = baseline + glyph.offset.y / ratio;
                const float x1 = x0 + glyph.size.x / ratio, y1 = y0 + glyph.size.y / ratio;
                const glm::vec4 uv = glyph.uv;
                vertices_.push_back(UIVertex::Simple({x0, y1, 0}, c32, {uv.x, uv.w, 0, 0}));
                vertices_.push_back(UIVertex::Simple({x1, y1, 0}, c32, {uv.z, uv.w, 0, 0}));
                vertices_.push_back(UIVertex::Simple({x1, y0, 0}, c32, {uv.z, uv.y, 0, 0}));
                vertices_.push_back(UIVertex::Simple({x0, y0, 0}, c32, {uv.x, uv.y, 0, 0}));
            }
            // The advance already contains the kerning added above, so it is taken out here to
            // avoid counting it twice.
            pen += c.advance - c.kerning;
        }
    }
}

}  // namespace engine
