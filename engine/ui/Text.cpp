/*
 * Draws a string by passing its settings to a TextGenerator and copying the resulting quads into
 * the graphic's mesh. Setters mark the text dirty, most of them just when the value differs, and
 * OnPopulateMesh then lays it out again. That rebuild records the canvas scale and atlas it used,
 * which MeshIsStale compares with the current ones. Measuring runs through a second generator, so
 * asking for a preferred size leaves the drawn layout untouched.
 */
#include "engine/ui/Text.h"

#include <algorithm>

#include "engine/object/Log.h"
#include "engine/resources/Font.h"
#include "engine/resources/Resources.h"
#include "engine/resources/Texture.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/RectTransform.h"
#include "engine/ui/Canvas.h"

namespace engine {

Text::Text() {
    SetColor(Color::FromBytes(50, 50, 50));
}

void Text::SetText(std::string text) {
    if (text == text_) return;
    text_ = std::move(text);
    SetVerticesDirty();
}

std::shared_ptr<const Font> Text::font() const {
    // Loaded at first use and cached, which is why the field is mutable. A failed load leaves it
    // null, so the next call tries again.
    if (!font_) font_ = Resources::LoadFont("");
    return font_;
}

void Text::SetFont(std::shared_ptr<const Font> font) {
    font_ = std::move(font);
    // More than the vertices is marked, because another font also brings another atlas texture.
    SetAllDirty();
}

void Text::SetFontPath(std::string path) {
    fontPath_ = std::move(path);
    // An empty or missing path ends in a null font, and font() then falls back to the default.
    // fontPath_ keeps the name as given.
    std::shared_ptr<const Font> f = fontPath_.empty() ? nullptr : Resources::LoadFont(fontPath_);
    if (!f && !fontPath_.empty()) Log::Warning("Text '{}': no font '{}'", gameObject().name(), fontPath_);
    SetFont(std::move(f));
}

void Text::SetFontSize(int size) {
    // Clamped before the comparison, so 0 becomes 1 and setting it again changes nothing.
    size = std::clamp(size, 1, 1024);
    if (size != fontSize_) SetVerticesDirty();
    fontSize_ = size;
}

void Text::SetAlignment(TextAnchor anchor) {
    if (anchor != alignment_) SetVerticesDirty();
    alignment_ = anchor;
}

void Text::SetHorizontalOverflow(HorizontalWrapMode mode) {
    if (mode != horizontalOverflow_) SetVerticesDirty();
    horizontalOverflow_ = mode;
}

void Text::SetVerticalOverflow(VerticalWrapMode mode) {
    if (mode != verticalOverflow_) SetVerticesDirty();
    verticalOverflow_ = mode;
}

void Text::SetLineSpacing(float spacing) {
    if (spacing != lineSpacing_) SetVerticesDirty();
    lineSpacing_ = spacing;
}

void Text::SetSupportRichText(bool on) {
    if (on != richText_) SetVerticesDirty();
    richText_ = on;
}

float Text::PixelScale() const {
    const Canvas* c = canvas();
    return c ? c->rootCanvas()->scaleFactor() : 1.0f;
}

TextGenerationSettings Text::Settings(glm::vec2 extents) const {
    TextGenerationSettings s;
    // A plain pointer: font_ keeps the font alive, so the settings must not be used after the font
    // is replaced.
    s.font = font().get();
    s.fontSize = fontSize_;
    s.pixelScale = PixelScale();
    s.color = color();
    s.alignment = alignment_;
    s.horizontalOverflow = horizontalOverflow_;
    s.verticalOverflow = verticalOverflow_;
    s.lineSpacing = lineSpacing_;
    s.richText = richText_;
    s.extents = extents;
    if (const RectTransform* rt = rectTransform()) s.pivot = rt->pivot();
    return s;
}

float Text::preferredWidth() const {
    TextGenerationSettings s = Settings({0, 0});
    s.horizontalOverflow = HorizontalWrapMode::Overflow;
    s.verticalOverflow = VerticalWrapMode::Overflow;
    // Measuring needs no quads, and skipping them requests no glyph images from the atlas.
    s.generateQuads = false;
    measure_.Populate(text_, s);
    return measure_.width();
}

float Text::preferredHeight() const {
    TextGenerationSettings s = Settings({currentRect().width, 0});
    s.verticalOverflow = VerticalWrapMode::Overflow;
    s.generateQuads = false;
    measure_.Populate(text_, s);
    return measure_.height();
}

std::shared_ptr<const Texture> Text::mainTexture() const {
    // The quads' texture coordinates belong to the atlas they were built with, which the font may
    // have replaced since.
    if (generator_.texture()) return generator_.texture();
    auto f = font();
    return f ? f->atlas() : nullptr;
}

bool Text::MeshIsStale() const {
    // The canvas found at the last rebuild; a new parent marks the text dirty anyway.
    const Canvas* c = scaleCanvas_.get();
    // builtPixelScale_ starts at 0, so a text that was never built differs from a scale of 1 and
    // counts as stale.
    if ((c ? c->scaleFactor() : 1.0f) != builtPixelScale_) return true;
    auto f = font_;
    return f && generator_.texture() && f->atlas() != generator_.texture();
}

void Text::OnPopulateMesh(VertexHelper& vh) {
    Rect r = currentRect();
    TextGenerationSettings s = Settings(r.size());
    builtPixelScale_ = s.pixelScale;
    const Canvas* c = canvas();
    scaleCanvas_ = c ? c->rootCanvas() : nullptr;
    generator_.Populate(text_, s);
    const auto& v = generator_.vertices();
    for (std::size_t q = 0; q + 3 < v.size(); q += 4)
        vh.AddUIVertexQuad({v[q], v[q + 1], v[q + 2], v[q + 3]});
}

}  // namespace engine
