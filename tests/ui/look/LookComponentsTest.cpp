/*
 * Exercises the small components that recolour images or swap their sprites, each on bare objects
 * in a scene of its own. The tests set a component's fields or names, call its switch method and
 * read the result back from the image. Much of the attention goes to bad input: some components
 * ignore it and leave the picture alone, while one clears it.
 */
#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <memory>

#include "core/assets/AtlasManager.h"
#include "core/assets/SpriteAtlas.h"
#include "engine/resources/Sprite.h"
#include "engine/scene/Scene.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "ui/look/UIAtlasImage.h"
#include "ui/look/UIColorControl.h"
#include "ui/look/UIComplexImageMono.h"
#include "ui/look/UIInteractableColor.h"

namespace quell {
namespace {

using engine::Color;

class LookTest : public ::testing::Test {
protected:
    engine::GameObject* Object(const char* name) { return scene.CreateObject(name, nullptr, true); }
    engine::Scene scene;
};

TEST_F(LookTest, ColorControlIgnoresIndicesOutsideItsList) {
    engine::GameObject* go = Object("Tab");
    auto* image = go->AddComponent<engine::Image>();
    auto* control = go->AddComponent<UIColorControl>();
    control->Colors = {Color(1, 0, 0), Color(0, 1, 0)};
    control->SetColor(1);
    EXPECT_EQ(image->color(), Color(0, 1, 0));
    // With two colours, 2 is the first index past the end and -1 lies before the start; both leave
    // the green from index 1.
    for (int outside : {2, -1}) {
        control->SetColor(outside);
        EXPECT_EQ(image->color(), Color(0, 1, 0)) << outside;
    }
    // The unreadable entry still fills slot 1, so the entries after such a one would keep their
    // indices.
    control->SetColorsJson(nlohmann::json::array({"#0000FFFF", "nope"}));
    ASSERT_EQ(control->Colors.size(), 2u) << "a bad entry keeps its place";
    control->SetColor(0);
    EXPECT_EQ(image->color(), Color(0, 0, 1));
}

TEST_F(LookTest, InteractableColorSwitchesTheControlAndFadesOnlyTheAlpha) {
    engine::GameObject* go = Object("Buy");
    auto* button = go->AddComponent<engine::Button>();
    auto* icon = Object("Icon")->AddComponent<engine::Image>();
    icon->SetColor({0.2f, 0.4f, 0.6f, 1.0f});
    auto* fade = go->AddComponent<UIInteractableColor>();
    // The second reference is empty and has to be skipped.
    fade->GraphicArr = {engine::Ref<engine::Graphic>(icon), {}};
    fade->DisableColorC = 0.5f;
    fade->SetIneractable(false);
    EXPECT_FALSE(button->interactable());
    // The disabled value 0.5 replaces the alpha while red, green and blue stay; enabling brings
    // the alpha back to 1.
    EXPECT_EQ(icon->color(), Color(0.2f, 0.4f, 0.6f, 0.5f));
    fade->SetIneractable(true);
    EXPECT_TRUE(button->interactable());
    EXPECT_FLOAT_EQ(icon->color().a, 1.0f);
}

TEST_F(LookTest, AtlasImageShowsSpritesOnlyOnceItHasAnAtlas) {
    engine::GameObject* go = Object("Slot");
    auto* image = go->AddComponent<engine::Image>();
    auto* atlasImage = go->AddComponent<UIAtlasImage>();
    // The component finds the image by itself, which is why the image is added to the object
    // first.
    EXPECT_EQ(atlasImage->target.get(), image) << "the image of its object";

    atlasImage->SetSprite("item_hammer");
    EXPECT_EQ(image->sprite(), nullptr) << "no atlas yet";

    atlasImage->SetAtlas("Item");
    ASSERT_NE(atlasImage->atlas, nullptr);
    atlasImage->SetSprite("item_hammer");
    ASSERT_NE(image->sprite(), nullptr);
    EXPECT_EQ(image->sprite(), AtlasManager::Instance().GetSprite("Item", "item_hammer"));

    atlasImage->SetAtlas("NoSuchAtlas");
    // Read after the atlas change, so the check covers SetSprite alone.
    const auto shown = image->sprite();
    atlasImage->SetSprite("item_undo");
    EXPECT_EQ(image->sprite(), shown) << "a missing atlas leaves the picture";
}

TEST_F(LookTest, ComplexImageTakesTheNamedAtlasAndClearsForAnUnknownOne) {
    auto* image = Object("Medal")->AddComponent<engine::Image>();
    auto* complex = Object("Holder")->AddComponent<UIComplexImageMono>();
    // The image sits on another object than the component and is therefore assigned by hand.
    complex->image = engine::Ref<engine::Image>(image);
    complex->SetAtlasNames(nlohmann::json::array({"", "Item"}));
    // The empty name keeps its place in the list as well.
    ASSERT_EQ(complex->atlasList.size(), 2u);
    complex->ChangeSprite("Item", "item_magnet");
    EXPECT_NE(image->sprite(), nullptr);
    // Medals is not among the names given, and here that empties the image, whereas UIAtlasImage
    // keeps its picture.
    complex->ChangeSprite("Medals", "item_magnet");
    EXPECT_EQ(image->sprite(), nullptr);
}

}  // namespace
}  // namespace quell
