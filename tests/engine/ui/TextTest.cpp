#include <gtest/gtest.h>

#include "engine/resources/Font.h"
#include "engine/resources/Resources.h"
#include "engine/resources/Texture.h"
#include "engine/scene/RectTransform.h"
#include "engine/scene/Scene.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Text.h"

namespace engine {
namespace {

class TextTest : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(Resources::LoadFont("")) << "no default font: scripts/setup installs it";
        GameObject* root = scene.CreateObject("Canvas", nullptr, true);
        root->AddComponent<Canvas>();
        GameObject* obj = scene.CreateObject("Label", root, true);
        obj->rectTransform()->SetSizeDelta({300, 400});
        text = obj->AddComponent<Text>();
        text->SetFontSize(32);
    }

    int Lines(const std::string& s) {
        text->SetText(s);
        text->GetMesh();
        return text->cachedTextGenerator().lineCount();
    }
    float Width(const std::string& s) { return text->font()->MeasureWidth(s, 32); }

    Scene scene;
    Text* text = nullptr;
};

TEST_F(TextTest, WrapsAtWordsAndLineBreaksAndOverflowsWhenAsked) {
    const float word = Width("word ");
    text->rectTransform()->SetSizeDelta({word * 2.5f, 400});  // two words a line
    EXPECT_EQ(Lines("word word word word word"), 3);
    EXPECT_EQ(Lines("word\nword"), 2);
    EXPECT_EQ(Lines("word\n"), 2);
    EXPECT_EQ(Lines("wordwordwordwordword"), 2);  // no space: broken inside the word
    // Characters of CJK scripts break anywhere (the font's missing-glyph boxes still have widths).
    EXPECT_GT(Lines("中文中文中文中文中文中文中文中文中文中文"), 1);
    text->SetHorizontalOverflow(HorizontalWrapMode::Overflow);
    EXPECT_EQ(Lines("word word word word word"), 1);
}

TEST_F(TextTest, EveryCodepointGetsOneQuadAndTagsTakeNoSpace) {
    text->SetText("a<color=#FF0000>b</color>\nc");
    const UIMesh& mesh = text->GetMesh();
    const std::size_t codepoints = 1 + 15 + 1 + 8 + 1 + 1;
    EXPECT_EQ(mesh.vertices.size(), codepoints * 4);
    EXPECT_EQ(mesh.indices.size(), codepoints * 6);
    const auto& v = mesh.vertices;
    EXPECT_EQ(v[16 * 4].color, (Color32{255, 0, 0, 255}));  // "b"
    EXPECT_EQ(v[0].color, Color32::From(text->color()));
    // "b" starts where "a" ends, as if the tag were not there.
    text->SetSupportRichText(false);
    EXPECT_GT(text->preferredWidth(), Width("ab") + 100);
    text->SetSupportRichText(true);
    EXPECT_NEAR(text->preferredWidth(), Width("ab"), 1.0f);
    // An unknown or unclosed tag is plain text.
    text->SetText("<nope>x");
    EXPECT_NEAR(text->preferredWidth(), Width("<nope>x"), 1.0f);
}

TEST_F(TextTest, TruncatesLinesThatDoNotFitAndAlignsTheRest) {
    const float lineHeight = static_cast<float>(text->font()->metrics(32).lineHeight);
    text->rectTransform()->SetSizeDelta({300, lineHeight * 2.5f});
    text->SetText("1\n2\n3\n4");
    text->GetMesh();
    EXPECT_EQ(text->cachedTextGenerator().lineCount(), 4);
    EXPECT_EQ(text->cachedTextGenerator().visibleLineCount(), 2);
    EXPECT_NEAR(text->preferredHeight(), lineHeight * 4, 0.5f);
    const auto& v = text->GetMesh().vertices;
    EXPECT_EQ(v[6 * 4].position, v[6 * 4 + 2].position);  // "4": a zero-area quad

    // Centred: the glyph box sits around the middle of the rect.
    text->SetText("H");
    text->SetAlignment(TextAnchor::MiddleCenter);
    const auto& h = text->GetMesh().vertices;
    EXPECT_NEAR((h[0].position.x + h[1].position.x) * 0.5f, 0.0f, 2.0f);
    EXPECT_NEAR((h[0].position.y + h[2].position.y) * 0.5f, 0.0f, lineHeight * 0.25f);
}

TEST_F(TextTest, GlyphsRasteriseAtTheCanvasScaleAndRebuildWhenTheAtlasGrows) {
    text->SetText("Hi");
    text->GetMesh();
    const float glyphHeight = text->GetMesh().vertices[0].position.y - text->GetMesh().vertices[2].position.y;
    std::uint64_t builds = text->rebuildCount();
    text->canvas()->SetScaleFactor(2.0f);
    text->GetMesh();
    EXPECT_EQ(text->rebuildCount(), builds + 1);
    const float scaledHeight =
        text->GetMesh().vertices[0].position.y - text->GetMesh().vertices[2].position.y;
    EXPECT_NEAR(scaledHeight, glyphHeight, 1.5f);  // drawn finer, same size on the canvas

    // Fill the atlas at a large size until it is replaced: the label notices and rebuilds.
    std::shared_ptr<const Texture> before = text->meshTexture();
    std::u32string many;
    for (char32_t c = 0x21; c < 0x21 + 200; ++c) many.push_back(c);
    for (char32_t c : many) text->font()->RequestGlyph(c, 200);
    ASSERT_NE(text->font()->atlas(), before);
    builds = text->rebuildCount();
    text->GetMesh();
    EXPECT_EQ(text->rebuildCount(), builds + 1);
    EXPECT_EQ(text->meshTexture(), text->font()->atlas());
}

}  // namespace
}  // namespace engine
