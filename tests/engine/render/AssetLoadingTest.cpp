/*
 * Loads the test sprites and fonts through Resources and checks their contents, the caching and
 * the answers for bad paths. A failed load gives null, or an empty list for an atlas, and does not
 * throw. The cache is shared by the whole process, so comparing the returned pointers shows
 * whether a second load gave the same object.
 */
#include <gtest/gtest.h>

#include "engine/resources/Font.h"
#include "engine/resources/Resources.h"
#include "engine/resources/Sprite.h"
#include "engine/resources/Texture.h"

namespace engine {
namespace {

TEST(SpriteLoading, LoadsSvgAndPngOnceAndCachesFailures) {
    auto red = Resources::LoadSprite("Test/Sprites/red");
    ASSERT_NE(red, nullptr);
    EXPECT_EQ(red->name(), "red");
    EXPECT_EQ(red->rect(), Rect(0, 0, 64, 64));
    EXPECT_EQ(red->texture()->GetPixel(10, 50), Color(1, 0, 0, 1));
    EXPECT_EQ(Resources::LoadSprite("Test/Sprites/red"), red);

    auto blue = Resources::LoadSprite("Test/Sprites/blue");
    ASSERT_NE(blue, nullptr);
    EXPECT_EQ(blue->texture()->width(), 8);
    EXPECT_EQ(blue->texture()->height(), 4);
    EXPECT_FLOAT_EQ(blue->pixelsPerUnit(), 100.0f);

    EXPECT_EQ(Resources::LoadSprite("Test/Sprites/missing"), nullptr);
    // Asked a second time so that the remembered failure answers null as well.
    EXPECT_EQ(Resources::LoadSprite("Test/Sprites/missing"), nullptr);
    // A path that climbs out of the resource folder is refused, even though its ending names a
    // sprite that loads.
    EXPECT_EQ(Resources::LoadSprite("../resources/Test/Sprites/red"), nullptr);
    EXPECT_EQ(Resources::LoadSprite("Test/Sprites/panel.sprite.json"), nullptr);  // not an image
}

TEST(SpriteLoading, ReadsBordersBesideTheImageAndAtlasesSortByName) {
    auto panel = Resources::LoadSprite("Test/Sprites/panel");
    ASSERT_NE(panel, nullptr);
    EXPECT_EQ(panel->border(), glm::vec4(24, 24, 24, 24));
    EXPECT_TRUE(panel->hasBorder());
    glm::vec4 inner = panel->innerUV();
    // The inner area starts 24 / 96 = 0.25 in from the left and ends at 1 - 24 / 96 = 0.75 towards
    // the top.
    EXPECT_FLOAT_EQ(inner.x, 0.25f);
    EXPECT_FLOAT_EQ(inner.w, 0.75f);

    auto atlas = Resources::LoadAtlas("Test/Sprites");
    std::vector<std::string> names;
    for (const auto& s : atlas) names.push_back(s->name());
    EXPECT_EQ(names, (std::vector<std::string>{"blue", "dice_3", "panel", "red", "white"}));
    // An atlas shares its sprites with LoadSprite and makes no copies; red is at index 3 in name
    // order.
    EXPECT_EQ(atlas[3], Resources::LoadSprite("Test/Sprites/red"));
    EXPECT_TRUE(Resources::LoadAtlas("Test/NoSuchAtlas").empty());
    EXPECT_TRUE(Resources::LoadAtlas("../Test").empty());
}

TEST(SpriteLoading, UnloadingDropsSpritesNobodyHolds) {
    // Keeps only the id. The temporary pointer is gone at the end of this line, leaving the cache
    // as the sprite's only holder. Ids are compared because a reloaded sprite could land at the
    // old address.
    std::uint64_t id = Resources::LoadSprite("Test/Sprites/white")->id();
    auto held = Resources::LoadSprite("Test/Sprites/dice_3");
    Resources::UnloadUnused();
    EXPECT_NE(Resources::LoadSprite("Test/Sprites/white")->id(), id);
    EXPECT_EQ(Resources::LoadSprite("Test/Sprites/dice_3"), held);
}

TEST(FontLoading, MeasuresTextWithoutADisplay) {
    auto font = Resources::LoadFont("");
    ASSERT_TRUE(font) << "no default font: scripts/setup installs it";
    EXPECT_EQ(Resources::LoadFont(""), font);
    EXPECT_TRUE(font->HasGlyph(U'A'));
    EXPECT_GT(font->metrics(32).lineHeight, 30);
    EXPECT_GT(font->MeasureWidth("Hello", 32), font->MeasureWidth("Hi", 32));
    // Twice the size gives about twice the width; the 4 pixels allow for advances that do not
    // scale exactly.
    EXPECT_NEAR(font->MeasureWidth("Hello", 64), 2 * font->MeasureWidth("Hello", 32), 4.0f);
    EXPECT_GT(font->MeasureWidth("\xff\xfe", 32), 0.0f);  // broken UTF-8 measures as replacement marks

    const Font::GlyphImage& a = font->RequestGlyph(U'A', 40);
    EXPECT_FALSE(a.empty);
    EXPECT_GT(a.size.y, 20.0f);
    // A space is a glyph without pixels, so it comes back marked empty.
    EXPECT_TRUE(font->RequestGlyph(U' ', 40).empty);

    auto bold = Resources::LoadFont("Fonts/DejaVuSans-Bold");
    ASSERT_NE(bold, nullptr);
    EXPECT_GT(bold->MeasureWidth("Hello", 32), font->MeasureWidth("Hello", 32));
    EXPECT_EQ(Resources::LoadFont("Fonts/NoSuchFont"), nullptr);
}

}  // namespace
}  // namespace engine
