/*
 * Checks three parts of UI drawing without a running application: the size a scaler gives a
 * canvas, the values a material holds, and component fields set through the type registry by name.
 * Each test builds its own objects, and the scaler test calls the canvas update itself. The screen
 * size and the type registry are shared by the whole process, so they outlive a single test.
 */
#include <gtest/gtest.h>

#include "engine/object/TypeRegistry.h"
#include "engine/resources/Sprite.h"
#include "engine/scene/RectTransform.h"
#include "engine/scene/Scene.h"
#include "engine/scene/Screen.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/DrawOrder.h"
#include "engine/ui/Image.h"
#include "engine/ui/Material.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiDrawingTypes.h"

namespace engine {
namespace {

TEST(CanvasScaler, FitsTheReferenceResolutionByWidthHeightOrBetween) {
    struct Case {
        int w, h;
        // 0 fits the reference width, 1 fits the reference height.
        float match;
        float scale;
        // In canvas units: the screen size divided by the scale, so 1080 x 2400 at 1.25 gives 864
        // x 1920.
        glm::vec2 canvasSize;
    };
    const Case cases[] = {
        {1080, 1920, 0, 1, {1080, 1920}},
        {540, 960, 0.5f, 0.5f, {1080, 1920}},
        {1080, 2400, 0, 1, {1080, 2400}},     // taller phone, fitted by width
        {1080, 2400, 1, 1.25f, {864, 1920}},  // fitted by height
        {1200, 1600, 1, 1600.0f / 1920, {1440, 1920}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.w << "x" << c.h << " match " << c.match);
        Screen::Set(c.w, c.h);
        Scene scene;
        GameObject* root = scene.CreateObject("Canvas", nullptr, true);
        auto* canvas = root->AddComponent<Canvas>();
        auto* scaler = root->AddComponent<CanvasScaler>();
        // The reference resolution stays at the scaler's default. The expected scales follow from
        // 1080 x 1920; for 540 x 960 both ratios are 0.5, so the match makes no difference there.
        scaler->SetMatchWidthOrHeight(c.match);
        // The screen size and the match have to be set by now, because this call works out the
        // scale from them.
        UpdateCanvases(scene);
        EXPECT_NEAR(canvas->scaleFactor(), c.scale, 1e-4);
        EXPECT_NEAR(root->rectTransform()->rect().width, c.canvasSize.x, 0.01);
        EXPECT_NEAR(root->rectTransform()->rect().height, c.canvasSize.y, 0.01);
        // The canvas covers the screen exactly.
        auto corners = root->rectTransform()->GetWorldCorners();
        // Corner 2 is the top right one. World corners include the scale, so a width of 864 at
        // 1.25 ends at pixel 1080 again.
        EXPECT_NEAR(corners[2].x, c.w, 0.01);
        EXPECT_NEAR(corners[2].y, c.h, 0.01);
    }
    // Otherwise the last case's 1200 x 1600 would stay set for the tests that run after this one.
    Screen::Set(1080, 1920);
}

TEST(Material, CarriesItsShadersDefaultsAndItsOwnValues) {
    auto flow = Material::Create("flow light", "LightFlowMat");
    EXPECT_EQ(flow->effect(), ShaderEffect::FlowLight);
    EXPECT_TRUE(flow->HasProperty("_FlowlightColor"));
    EXPECT_FLOAT_EQ(flow->GetFloat("_Power"), 0.55f);
    EXPECT_FALSE(flow->HasProperty("_Brightness"));
    flow->SetFloat("_MoveTime", 0.4f);
    flow->SetColor("_FlowlightColor", Color(0, 1, 0));

    // The instance starts with the values set on the material so far, here the green colour, and
    // from then on a change to it leaves the original alone.
    auto instance = flow->Instantiate();
    instance->SetFloat("_MoveTime", 0.9f);
    EXPECT_FLOAT_EQ(flow->GetFloat("_MoveTime"), 0.4f);
    EXPECT_FLOAT_EQ(instance->GetFloat("_MoveTime"), 0.9f);
    EXPECT_EQ(instance->GetColor("_FlowlightColor"), Color(0, 1, 0));

    EXPECT_EQ(Shader::Find("UI/Grey")->effect(), ShaderEffect::Grey);
    EXPECT_EQ(Shader::Find("Custom/UI/OutlineEx")->effect(), ShaderEffect::Outline);
    EXPECT_EQ(Shader::Find("No/Such"), nullptr);
    // An unknown shader name gives a null shader from Find, but Create still returns a usable
    // material with the default effect, so its result can be dereferenced here.
    EXPECT_EQ(Material::Create("No/Such")->effect(), ShaderEffect::Default);
    EXPECT_FLOAT_EQ(Material::Create("brightness")->GetFloat("_Brightness"), 1.0f);

    Image image;
    // Addresses are compared, so the image must use the shared default material itself and not an
    // equal copy.
    EXPECT_EQ(&image.materialForRendering(), Material::DefaultUI().get());
    image.SetMaterial(flow);
    EXPECT_EQ(&image.materialForRendering(), flow.get());
    // Assigning the shared default counts as having no material of its own, which is why the
    // getter returns null afterwards.
    image.SetMaterial(Material::DefaultUI());
    EXPECT_EQ(image.material(), nullptr);
}

TEST(UiDrawingTypes, TemplatesCreateComponentsAndSetTheirFieldsByName) {
    // Has to come first: AddComponentByName and SetProperty below find types and fields by the
    // names registered here.
    RegisterUiDrawingTypes();
    auto& registry = TypeRegistry::Instance();
    Scene scene;
    GameObject* obj = scene.CreateObject("Node", nullptr, true);

    auto* canvas = dynamic_cast<Canvas*>(obj->AddComponentByName("Canvas"));
    ASSERT_NE(canvas, nullptr);
    registry.SetProperty(*canvas, "overrideSorting", Value(true));
    registry.SetProperty(*canvas, "sortingOrder", Value(7));
    // Enum fields are set by a word, not by a number.
    registry.SetProperty(*canvas, "renderMode", Value("camera"));
    EXPECT_TRUE(canvas->overrideSorting());
    EXPECT_EQ(canvas->sortingOrder(), 7);
    EXPECT_EQ(canvas->renderMode(), RenderMode::ScreenSpaceCamera);

    GameObject* child = scene.CreateObject("Image", obj, true);
    auto* image = dynamic_cast<Image*>(child->AddComponentByName("Image"));
    ASSERT_NE(image, nullptr);
    registry.SetProperty(*image, "sprite", Value("Test/Sprites/red"));
    registry.SetProperty(*image, "color", Value(*Color::Parse("#80FF00FF")));
    registry.SetProperty(*image, "type", Value("filled"));
    registry.SetProperty(*image, "fillAmount", Value(0.5));
    // The sprite is given by its path. Its name is only the last part, while reading the property
    // back gives the full path.
    ASSERT_NE(image->sprite(), nullptr);
    EXPECT_EQ(image->sprite()->name(), "red");
    EXPECT_EQ(registry.GetProperty(*image, "sprite").AsString(), "Test/Sprites/red");
    EXPECT_EQ(image->type(), Image::Type::Filled);
    EXPECT_FLOAT_EQ(image->fillAmount(), 0.5f);
    EXPECT_EQ(image->color(), *Color::Parse("#80FF00FF"));

    GameObject* label = scene.CreateObject("Text", obj, true);
    auto* text = dynamic_cast<Text*>(label->AddComponentByName("Text"));
    ASSERT_NE(text, nullptr);
    registry.SetProperty(*text, "text", Value("设置"));
    registry.SetProperty(*text, "size", Value(64));
    registry.SetProperty(*text, "align", Value("center"));
    EXPECT_EQ(text->text(), "设置");
    EXPECT_EQ(text->fontSize(), 64);
    EXPECT_EQ(text->alignment(), TextAnchor::MiddleCenter);
    registry.SetProperty(*text, "align", Value("sideways"));  // logged, unchanged
    EXPECT_EQ(text->alignment(), TextAnchor::MiddleCenter);
    EXPECT_EQ(registry.GetProperty(*text, "align").AsString(), "center");

    // These four are checked only for being creatable by name; none of their fields are set.
    for (const char* type : {"CanvasGroup", "CanvasScaler", "RectMask2D", "Mask"})
        EXPECT_NE(child->AddComponentByName(type), nullptr) << type;
}

}  // namespace
}  // namespace engine
