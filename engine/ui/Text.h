#pragma once

#include <memory>
#include <string>

#include "engine/object/Ref.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/TextGenerator.h"

namespace engine {

class Canvas;
class Font;

// A label: UTF-8 text in a font and size, laid out in the rect (see TextGenerator for the rich-text
// tags, wrapping and truncation). Without a font of its own it uses the default font.
class Text : public Graphic {
public:
    Text();

    const std::string& text() const { return text_; }
    void SetText(std::string text);

    // The font it draws with (the default font when none is set); null only when no font loads.
    std::shared_ptr<const Font> font() const;
    void SetFont(std::shared_ptr<const Font> font);
    // A font by resource path, as templates name it ("Fonts/DejaVuSans-Bold"); logged when missing.
    const std::string& fontPath() const { return fontPath_; }
    void SetFontPath(std::string path);

    int fontSize() const { return fontSize_; }
    void SetFontSize(int size);
    TextAnchor alignment() const { return alignment_; }
    void SetAlignment(TextAnchor anchor);
    HorizontalWrapMode horizontalOverflow() const { return horizontalOverflow_; }
    void SetHorizontalOverflow(HorizontalWrapMode mode);
    VerticalWrapMode verticalOverflow() const { return verticalOverflow_; }
    void SetVerticalOverflow(VerticalWrapMode mode);
    float lineSpacing() const { return lineSpacing_; }
    void SetLineSpacing(float spacing);
    bool supportRichText() const { return richText_; }
    void SetSupportRichText(bool on);

    // The enumerations by name, as templates set them ("center", "wrap", "truncate").
    std::string alignmentName() const;
    void SetAlignmentName(const std::string& name);
    std::string horizontalOverflowName() const;
    void SetHorizontalOverflowName(const std::string& name);
    std::string verticalOverflowName() const;
    void SetVerticalOverflowName(const std::string& name);

    // Unwrapped width of the widest line; height of the text wrapped at the rect's width.
    float preferredWidth() const override;
    float preferredHeight() const override;

    // The layout of the last rebuild (lines, quads).
    const TextGenerator& cachedTextGenerator() const { return generator_; }

    std::shared_ptr<const Texture> mainTexture() const override;

protected:
    void OnPopulateMesh(VertexHelper& vh) override;
    bool MeshIsStale() const override;

private:
    TextGenerationSettings Settings(glm::vec2 extents) const;
    float PixelScale() const;

    std::string text_;
    mutable std::shared_ptr<const Font> font_;
    std::string fontPath_;
    int fontSize_ = 14;
    TextAnchor alignment_ = TextAnchor::UpperLeft;
    HorizontalWrapMode horizontalOverflow_ = HorizontalWrapMode::Wrap;
    VerticalWrapMode verticalOverflow_ = VerticalWrapMode::Truncate;
    float lineSpacing_ = 1.0f;
    bool richText_ = true;

    TextGenerator generator_;
    float builtPixelScale_ = 0.0f;
    Ref<Canvas> scaleCanvas_;  // the root canvas whose scale the glyphs were drawn at
    mutable TextGenerator measure_;
};

}  // namespace engine
