/*
 * Builds small scenes, renders them without a window and checks single pixels of the result. Data
 * runs from canvases and graphics in a Scene through RenderFrame to PixelAt, whose origin is at
 * the bottom left. Most tests share a 200 x 300 fixture whose centre is (100, 150), and a few use
 * a fresh Scene for each case so that nothing from the last one is drawn. Screen is global state,
 * so whoever changes its size sets it back to 1080 x 1920. The last tests cover the renderer that
 * draws nothing and the one that opens a window.
 */
#include <gtest/gtest.h>

#include <SDL2/SDL_image.h>

#include <filesystem>

#include "engine/render/NullRenderer.h"
#include "engine/render/OffscreenRenderer.h"
#include "engine/render/SdlWindowRenderer.h"
#include "engine/resources/Font.h"
#include "engine/resources/Resources.h"
#include "engine/scene/RectTransform.h"
#include "engine/scene/Scene.h"
#include "engine/scene/Screen.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/Mask.h"
#include "engine/ui/Material.h"
#include "engine/ui/RectMask2D.h"
#include "engine/ui/Text.h"
#include "tests/support/TempFolder.h"

namespace engine {
namespace {

constexpr Color kRed{1, 0, 0, 1};
constexpr Color kBlue{0, 0, 1, 1};

::testing::AssertionResult Near(Color actual, Color expected, float tolerance = 0.03f) {
    // Alpha is not compared. The default tolerance lets a channel be off by 7 steps of 255, enough
    // for rounding and blending.
    if (std::fabs(actual.r - expected.r) <= tolerance && std::fabs(actual.g - expected.g) <= tolerance &&
        std::fabs(actual.b - expected.b) <= tolerance)
        return ::testing::AssertionSuccess();
    return ::testing::AssertionFailure()
           << "pixel " << actual.ToHex() << ", expected about " << expected.ToHex();
}

// A 200 x 300 screen with one overlay canvas covering it (canvas units = pixels).
class OffscreenTest : public ::testing::Test {
protected:
    void SetUp() override {
        renderer = OffscreenRenderer::Create(200, 300);
        ASSERT_NE(renderer, nullptr);
        renderer->SetClearColor(Color::Black());
        Screen::Set(200, 300);
        canvas = MakeCanvas("Canvas", 0);
    }
    void TearDown() override { Screen::Set(1080, 1920); }

    // A canvas inside another one overrides the sorting so that its own order counts; a root
    // canvas does not need to.
    GameObject* MakeCanvas(const std::string& name, int order, GameObject* parent = nullptr) {
        GameObject* obj = scene.CreateObject(name, parent, true);
        auto* c = obj->AddComponent<Canvas>();
        c->SetSortingOrder(order);
        c->SetOverrideSorting(parent != nullptr);
        return obj;
    }
    // Positions are offsets from the parent's centre, with y up.
    Image* MakeImage(GameObject* parent, glm::vec2 pos, glm::vec2 size, Color color) {
        GameObject* obj = scene.CreateObject("Image", parent, true);
        obj->rectTransform()->SetAnchoredPosition(pos);
        obj->rectTransform()->SetSizeDelta(size);
        auto* image = obj->AddComponent<Image>();
        image->SetColor(color);
        return image;
    }
    // Draws a new frame on each call. To look at more pixels of the same frame, tests ask the
    // renderer directly.
    Color Render(int x, int y) {
        renderer->RenderFrame(scene);
        return renderer->PixelAt(x, y);
    }

    Scene scene;
    std::unique_ptr<OffscreenRenderer> renderer;
    // Belongs to the scene and is valid only as long as that is.
    GameObject* canvas = nullptr;
};

TEST_F(OffscreenTest, DrawsImagesWhereTheirRectsAreWithYUp) {
    MakeImage(canvas, {0, 0}, {50, 50}, kRed);
    Image* sprite = MakeImage(canvas, {0, 100}, {40, 40}, Color::White());  // centred at y = 250
    sprite->SetSpritePath("Test/Sprites/blue");
    EXPECT_TRUE(Near(Render(100, 150), kRed));
    // The 50 pixel square covers x from 75 to 125 and y from 125 to 175, so this point is just
    // inside its corner and 127 is just outside.
    EXPECT_TRUE(Near(renderer->PixelAt(124, 174), kRed));
    EXPECT_TRUE(Near(renderer->PixelAt(127, 150), Color::Black()));
    EXPECT_TRUE(Near(renderer->PixelAt(100, 250), kBlue));
    // This is the mirror image of y = 250, where the blue sprite would appear if y ran downwards.
    EXPECT_TRUE(Near(renderer->PixelAt(100, 50), Color::Black()));
    EXPECT_EQ(renderer->stats().items, 2);
    EXPECT_EQ(Screen::width, 200);
}

TEST_F(OffscreenTest, MasksClipTheirChildren) {
    // True runs the Mask case and false the RectMask2D case; both have to clip alike.
    for (bool stencilLess : {false, true}) {
        SCOPED_TRACE(stencilLess ? "Mask" : "RectMask2D");
        Scene fresh;
        GameObject* root = fresh.CreateObject("Canvas", nullptr, true);
        root->AddComponent<Canvas>();
        GameObject* holder = fresh.CreateObject("Holder", root, true);
        holder->rectTransform()->SetSizeDelta({60, 60});
        if (stencilLess)
            holder->AddComponent<Mask>();
        else
            holder->AddComponent<RectMask2D>();
        GameObject* child = fresh.CreateObject("Child", holder, true);
        // The child is far larger than its 60 x 60 holder, so only x from 70 to 130 and y from 120
        // to 180 may show. The points below lie on both sides of that border.
        child->rectTransform()->SetSizeDelta({200, 200});
        child->AddComponent<Image>()->SetColor(kRed);
        renderer->RenderFrame(fresh);
        EXPECT_TRUE(Near(renderer->PixelAt(100, 150), kRed));
        EXPECT_TRUE(Near(renderer->PixelAt(128, 178), kRed));
        EXPECT_TRUE(Near(renderer->PixelAt(135, 150), Color::Black()));
        EXPECT_TRUE(Near(renderer->PixelAt(100, 185), Color::Black()));
    }
}

TEST_F(OffscreenTest, TextIsDrawnDarkOnALightBackground) {
    ASSERT_TRUE(Resources::LoadFont("")) << "no default font: scripts/setup installs it";
    renderer->SetClearColor(Color::White());
    GameObject* obj = scene.CreateObject("Label", canvas, true);
    obj->rectTransform()->SetSizeDelta({180, 60});
    auto* text = obj->AddComponent<Text>();
    text->SetText("MMMM");
    text->SetFontSize(40);
    text->SetAlignment(TextAnchor::MiddleCenter);
    text->SetColor(Color::Black());
    renderer->RenderFrame(scene);
    // Searches the label's whole rect for its darkest pixel, so the test does not depend on where
    // the font puts its strokes.
    float darkest = 1;
    for (int y = 120; y < 180; ++y)
        for (int x = 10; x < 190; ++x) darkest = std::min(darkest, renderer->PixelAt(x, y).r);
    EXPECT_LT(darkest, 0.3f);
    EXPECT_TRUE(Near(renderer->PixelAt(100, 20), Color::White()));
}

TEST_F(OffscreenTest, SortingOrdersDecideWhichOverlappingImageIsOnTop) {
    struct Case {
        int red, blue;
        bool nested;  // blue's canvas sits inside red's, overriding the sorting
        Color top;
    };
    const Case cases[] = {{2, 1, false, kRed},
                          {1, 2, false, kBlue},
                          {0, 0, false, kBlue},  // tie: later wins
                          {5, 1, true, kRed},
                          {5, 9, true, kBlue}};
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message()
                     << "red " << c.red << " blue " << c.blue << (c.nested ? " nested" : ""));
        Scene fresh;
        GameObject* red = fresh.CreateObject("Red", nullptr, true);
        red->AddComponent<Canvas>()->SetSortingOrder(c.red);
        GameObject* blue = fresh.CreateObject("Blue", c.nested ? red : nullptr, true);
        auto* blueCanvas = blue->AddComponent<Canvas>();
        blueCanvas->SetSortingOrder(c.blue);
        blueCanvas->SetOverrideSorting(c.nested);
        // Blue's image is made before red's, so when blue wins the tie, that comes from the order
        // of the canvases and not from the order of the images.
        for (auto [parent, color] : {std::pair{blue, kBlue}, std::pair{red, kRed}}) {
            GameObject* obj = fresh.CreateObject("Image", parent, true);
            obj->rectTransform()->SetSizeDelta({80, 80});
            obj->AddComponent<Image>()->SetColor(color);
        }
        renderer->RenderFrame(fresh);
        EXPECT_TRUE(Near(renderer->PixelAt(100, 150), c.top));
    }
}

TEST_F(OffscreenTest, CanvasGroupAlphaFadesWhatIsBelowIt) {
    Image* image = MakeImage(canvas, {0, 0}, {80, 80}, Color::White());
    // Groups multiply along the way down: 0.5 x 0.5 leaves a quarter of the white over black,
    // hence 0.25.
    image->gameObject().AddComponent<CanvasGroup>()->SetAlpha(0.5f);
    canvas->AddComponent<CanvasGroup>()->SetAlpha(0.5f);
    EXPECT_TRUE(Near(Render(100, 150), Color(0.25f, 0.25f, 0.25f)));
}

TEST_F(OffscreenTest, MaterialEffectsChangeThePixels) {
    Image* image = MakeImage(canvas, {0, 0}, {100, 100}, Color::White());
    image->SetSpritePath("Test/Sprites/red");
    image->SetMaterial(Material::Create("UI/Grey"));
    // Pure red turns into 0.3 because the channels are weighted; a plain average of 0.33 would
    // fall just outside the tolerance.
    EXPECT_TRUE(Near(Render(100, 150), Color(0.3f, 0.3f, 0.3f)));

    // Without a sprite the image is a flat colour, so the effects below can be worked out by hand:
    // 0.4 x 1.5 = 0.6.
    image->SetSprite(nullptr);
    image->SetColor(Color(0.4f, 0.4f, 0.4f));
    auto bright = Material::Create("brightness");
    bright->SetFloat("_Brightness", 1.5f);
    image->SetMaterial(bright);
    EXPECT_TRUE(Near(Render(100, 150), Color(0.6f, 0.6f, 0.6f)));

    auto flow = Material::Create("flow light");
    flow->SetFloat("_SkewRadio", 0);
    // Halfway through its run the band of light lies over the centre, while x = 55, near the left
    // edge of the image, keeps the plain colour.
    flow->SetFloat("_MoveTime", 0.5f);
    image->SetMaterial(flow);
    Color centre = Render(100, 150);
    EXPECT_GT(centre.r, 0.6f);
    EXPECT_TRUE(Near(renderer->PixelAt(55, 150), Color(0.4f, 0.4f, 0.4f)));
    // The image shares this material, so the change shows in the next frame without setting it
    // again.
    flow->SetFloat("_MoveTime", 0);
    EXPECT_TRUE(Near(Render(100, 150), Color(0.4f, 0.4f, 0.4f)));

    auto outline = Material::Create("Custom/UI/OutlineEx");
    outline->SetFloat("_OutlineWidth", 6);
    outline->SetColor("_OutlineColor", kBlue);
    image->SetMaterial(outline);
    // The image ends at x = 150 and the outline adds 6 pixels, so 153 is outline and 160 is
    // background.
    EXPECT_TRUE(Near(Render(153, 150), kBlue));
    EXPECT_TRUE(Near(renderer->PixelAt(100, 150), Color(0.4f, 0.4f, 0.4f)));
    EXPECT_TRUE(Near(renderer->PixelAt(160, 150), Color::Black()));
}

// A word drawn as one label must look exactly like its letters drawn one by one where the font's
// advances and kerning put them, at every size the game's labels use.
TEST(OffscreenText, ALabelLooksAsTheFontDrawsItAtEverySize) {
    std::shared_ptr<const Font> font = Resources::LoadFont("");
    ASSERT_TRUE(font) << "no default font: scripts/setup installs it";
    constexpr int kW = 400, kH = 140;
    auto renderer = OffscreenRenderer::Create(kW, kH);
    ASSERT_NE(renderer, nullptr);
    renderer->SetClearColor(Color::White());
    // This test does not use the fixture because it needs another size, so it also has to restore
    // Screen itself at its end.
    Screen::Set(kW, kH);
    const std::u32string word = U"Tap";
    // Notes whether any pair was kerned at all. Without kerning, both ways of drawing would agree
    // even if labels ignored it.
    bool kerned = false;
    for (int size : {13, 15, 20, 28, 40, 56, 84}) {
        // Draws the word as one label or letter by letter, each time in a new scene, and returns
        // the red channel of every pixel. Red alone is enough for black text on white.
        auto draw = [&](bool whole) {
            Scene scene;
            GameObject* root = scene.CreateObject("Canvas", nullptr, true);
            root->AddComponent<Canvas>();
            auto label = [&](const std::string& s, float pen) {
                GameObject* obj = scene.CreateObject("Label", root, true);
                obj->rectTransform()->SetSizeDelta({300, 120});
                // The labels have the same size and are left aligned, so moving one by pen moves
                // the start of its letter by exactly that much.
                obj->rectTransform()->SetAnchoredPosition({pen, 0});
                auto* text = obj->AddComponent<Text>();
                text->SetFont(font);
                text->SetFontSize(size);
                text->SetAlignment(TextAnchor::MiddleLeft);
                text->SetHorizontalOverflow(HorizontalWrapMode::Overflow);
                text->SetColor(Color::Black());
                text->SetText(s);
            };
            if (whole) {
                label("Tap", 0);
            } else {
                float pen = 0;
                for (std::size_t i = 0; i < word.size(); ++i) {
                    if (i > 0) {
                        const float kerning = font->Kerning(word[i - 1], word[i], size);
                        kerned = kerned || kerning != 0;
                        // The pen moves on by the previous letter's advance plus the kerning of
                        // the pair: the a starts at the advance of T plus the kerning between T
                        // and a.
                        pen += font->Glyph(word[i - 1], size).advance + kerning;
                    }
                    // The cast to char works because the word is plain ASCII.
                    label(std::string(1, static_cast<char>(word[i])), pen);
                }
            }
            renderer->RenderFrame(scene);
            std::vector<float> pixels;
            for (int y = 0; y < kH; ++y)
                for (int x = 0; x < kW; ++x) pixels.push_back(renderer->PixelAt(x, y).r);
            return pixels;
        };
        const std::vector<float> whole = draw(true);
        if (size == 20) {
            auto file = std::filesystem::temp_directory_path() / "quell_text_tap.png";
            renderer->SavePng(file);  // to look at
        }
        const std::vector<float> letters = draw(false);
        int differing = 0;
        // Both lists run in the same pixel order, so equal indices are the same spot. A difference
        // of up to 0.05, about 12 steps of 255, is let through as rounding.
        for (std::size_t i = 0; i < whole.size(); ++i)
            if (std::fabs(whole[i] - letters[i]) > 0.05f) ++differing;
        EXPECT_EQ(differing, 0) << "size " << size;
    }
    EXPECT_TRUE(kerned) << "the font kerns none of the pairs: the test shows nothing";
    Screen::Set(1080, 1920);
}

TEST_F(OffscreenTest, ImagesThatShareAnEdgeMeetWithoutAGapAtAnyPosition) {
    for (float offset : {0.0f, 0.25f, 0.5f, 0.7f}) {
        Scene fresh;
        GameObject* root = fresh.CreateObject("Canvas", nullptr, true);
        root->AddComponent<Canvas>();
        // Three images, each 40.3 wide and 40.3 apart, meet at x = 79.85 and 120.15 when the
        // offset is 0. Inside such a pixel each image covers only a part, so careless edges would
        // let the black background through as a dark line.
        for (float x : {-40.3f, 0.0f, 40.3f}) {
            GameObject* obj = fresh.CreateObject("Image", root, true);
            obj->rectTransform()->SetAnchoredPosition({x + offset, 0});
            obj->rectTransform()->SetSizeDelta({40.3f, 40});
            obj->AddComponent<Image>()->SetSpritePath("Test/Sprites/blue");
        }
        renderer->RenderFrame(fresh);
        // With any of the offsets the row reaches from at most 40.25 to at least 160.45, so every
        // column scanned lies well inside it.
        for (int x = 45; x < 155; ++x)
            EXPECT_TRUE(Near(renderer->PixelAt(x, 150), kBlue)) << offset << " at " << x;
    }
}

TEST_F(OffscreenTest, BatchesGraphicsThatShareATextureAndSavesPng) {
    // The centres run from -90 to 90 in steps of 20, so the ten squares do not touch. None has a
    // sprite, so they share a texture and fit into one draw call.
    for (int i = 0; i < 10; ++i) MakeImage(canvas, {-90 + i * 20, 0}, {10, 10}, Color(1, 1, 0));
    renderer->RenderFrame(scene);
    EXPECT_EQ(renderer->stats().items, 10);
    EXPECT_EQ(renderer->stats().drawCalls, 1);

    const quell::testing::TempFolder folder;
    const auto file = folder / "offscreen.png";
    ASSERT_TRUE(renderer->SavePng(file));
    SDL_Surface* loaded = IMG_Load(file.string().c_str());
    ASSERT_NE(loaded, nullptr);
    EXPECT_EQ(loaded->w, 200);
    EXPECT_EQ(loaded->h, 300);
    SDL_FreeSurface(loaded);
    // A file that cannot be written gives false and does not throw.
    EXPECT_FALSE(renderer->SavePng("/no/such/folder/x.png"));
}

TEST(NullRenderer, CountsFramesAndWhenAskedWalksTheDrawOrder) {
    Scene scene;
    GameObject* root = scene.CreateObject("Canvas", nullptr, true);
    root->AddComponent<Canvas>();
    for (int i = 0; i < 3; ++i) scene.CreateObject("Image", root, true)->AddComponent<Image>();
    NullRenderer idle;
    idle.RenderFrame(scene);
    EXPECT_EQ(idle.stats().frames, 1);
    // Unless told to walk the scene, this renderer counts the frame but looks at no graphics, so
    // items stays 0 although three images exist.
    EXPECT_EQ(idle.stats().items, 0);
    NullRenderer walking(true);
    walking.RenderFrame(scene);
    EXPECT_EQ(walking.stats().items, 3);
    // Each plain image is one quad: 3 x 4 = 12 vertices.
    EXPECT_EQ(walking.stats().vertices, 12);
}

TEST(SdlWindowRenderer, OpensAPortraitWindowAndFollowsItsSize) {
    WindowSettings settings;
    settings.title = "test";
    auto window = SdlWindowRenderer::Create(settings);
    // Create gives null where no window can be opened, as on a machine without a display, and the
    // test is then skipped and not failed.
    if (!window) GTEST_SKIP() << "no video device";
    Scene scene;
    window->RenderFrame(scene);
    // Nothing here sets Screen, so these numbers come from the window, whose default size is 540 x
    // 960.
    EXPECT_EQ(Screen::width, 540);
    EXPECT_EQ(Screen::height, 960);
    EXPECT_EQ(window->stats().frames, 1);
    Screen::Set(1080, 1920);
}

}  // namespace
}  // namespace engine
