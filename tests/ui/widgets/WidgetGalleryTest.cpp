#include <gtest/gtest.h>

#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

#include "engine/render/OffscreenRenderer.h"
#include "engine/resources/Resources.h"
#include "engine/resources/Template.h"
#include "engine/resources/TemplateLoader.h"
#include "engine/runtime/EngineRuntime.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "engine/ui/Toggle.h"
#include "tests/support/TempFolder.h"
#include "tests/ui/shop/ShopScene.h"
#include "ui/framework/UIFrameworkTypes.h"
#include "ui/loading/LoadingTypes.h"
#include "ui/look/LookTypes.h"
#include "ui/look/UIAtlasImage.h"
#include "ui/look/UIAtlasMono.h"
#include "ui/look/UIColorControl.h"
#include "ui/look/UIColorMaker.h"
#include "ui/look/UIComplexImageMono.h"
#include "ui/look/UIInteractableColor.h"
#include "ui/look/UITextColor.h"
#include "ui/shop/ShopTypes.h"
#include "ui/shop/UIShopPack.h"
#include "ui/shop/UIShopProp.h"
#include "ui/shop/UISpecialOfferItem.h"
#include "ui/text/ContentSize.h"
#include "ui/text/TextTypes.h"
#include "ui/text/UITextNumberAnimation.h"
#include "ui/tween/TweenTypes.h"
#include "ui/wheel/UIDailyLuckyRoll.h"
#include "ui/wheel/WheelTypes.h"
#include "ui/widgets/UGUIToggle.h"
#include "ui/widgets/UIToggleDir.h"
#include "ui/widgets/UIToggleGoup.h"
#include "ui/widgets/UIToggleImage.h"
#include "ui/widgets/UIToggleText.h"
#include "ui/widgets/UIToggleVisable.h"
#include "ui/widgets/WidgetTypes.h"

namespace quell {
namespace {

void RegisterEverything() {
    engine::EngineRuntime::RegisterEngineTypes();
    RegisterTweenTypes();
    RegisterUIFrameworkTypes();
    RegisterWidgetTypes();
    RegisterShopTypes();
    RegisterWheelTypes();
    RegisterTextTypes();
    RegisterLookTypes();
    RegisterLoadingTypes();
}

std::string Describe(const std::vector<engine::TemplateProblem>& problems) {
    std::string out;
    for (const auto& p : problems) out += p.ToString() + "\n";
    return out;
}

TEST(WidgetTemplates, TheGalleryAndTheLoadingPageNameOnlyKnownTypesFieldsAndPaths) {
    RegisterEverything();
    for (const char* path : {"UI/WidgetGallery", "UI/UILoading"}) {
        const auto problems = engine::ValidateTemplate(path);
        EXPECT_TRUE(problems.empty()) << path << ":\n" << Describe(problems);
    }
}

// The gallery on the game's canvas, filled as its panels would fill it, with the shipped shop
// table and a fake store.
class WidgetGalleryTest : public testing::ShopScene {
protected:
    WidgetGalleryTest() {
        RegisterEverything();
        auto gallery = engine::Resources::LoadTemplate("UI/WidgetGallery");
        if (!gallery) return;
        root = gallery->Instantiate(*uiRoot);
        Frame();
        Get<UIShopPack>("StarterPack")->Init("1");
        Get<UIShopProp>("HammerRow")->Init({"4", "5"});
        Get<UISpecialOfferItem>("OfferCard")->OnRefresh("2");
        tabs = Get<UIToggleGoup>("Tabs");
        tabs->Init(0, [this](int index) {
            asked.push_back(index);
            return true;
        });
        Get<UIAtlasImage>("ItemIcon")->SetSprite("item_hammer");
        // The switch's reactions, bound to its change as a panel's set-up binds them.
        auto* dir = Get<UIToggleDir>("Arrow");
        auto* dot = Get<UIToggleImage>("Dot");
        auto* state = Get<UIToggleText>("State");
        auto* stateColor = Get<UITextColor>("State");
        auto* hint = Get<UIToggleVisable>("Hint");
        Get<engine::Toggle>("Switch")->onValueChanged.AddListener([=](bool on) {
            dir->OnChange(on);
            dot->OnChange(on);
            state->OnChange(on);
            stateColor->SetPressed(on);
            hint->OnChange(on);
        });
        Get<UIColorControl>("ColorList")->SetColor(1);
        wheel = Get<UIDailyLuckyRoll>("Wheel");
        // The daily bonus panel's part: the first tap spins, a tap at top speed stops.
        Get<engine::Button>("WheelTapArea")->onClick.AddListener([this] {
            if (wheel->rollState == UIDailyLuckyRoll::ERollState::None)
                wheel->StartRoll(3, 8);
            else if (wheel->rollState == UIDailyLuckyRoll::ERollState::SpeedUp && wheel->CanStop())
                wheel->StopRoll([this] { ++wheelStops; });
        });
    }

    template <class T>
    T* Get(const std::string& path) const {
        engine::GameObject* go = root ? root->Find(path) : nullptr;
        return go ? go->GetComponent<T>() : nullptr;
    }
    // A node of the gallery, by its position from the screen's centre.
    static glm::vec2 At(float x, float y) { return {540.0f + x, 960.0f + y}; }
    std::string TextOf(const std::string& path) const { return Get<engine::Text>(path)->text(); }

    engine::GameObject* root = nullptr;
    UIToggleGoup* tabs = nullptr;
    UIDailyLuckyRoll* wheel = nullptr;
    std::vector<int> asked;
    int wheelStops = 0;
};

TEST_F(WidgetGalleryTest, EveryWidgetAnswersThePointerAndShowsOnScreen) {
    ASSERT_NE(root, nullptr);
    EXPECT_EQ(TextOf("StarterPack/ButtonPurchase/Text"), "$1");
    EXPECT_EQ(TextOf("StarterPack/Title"), "Starter Pack");
    EXPECT_EQ(TextOf("StarterPack/Count3"), "5");
    EXPECT_EQ(TextOf("HammerRow/Entry1/Discount/Text"), "30% OFF");
    EXPECT_EQ(TextOf("OfferCard/IconBoard2/Numbers/Number3/TextNumber"), "15");

    // Buying: the pack, the second hammer quantity and the offer, one purchase per tap.
    Tap(0, At(290, -360));
    Tap(0, At(265 + 80, -620));
    Tap(0, At(380, -840));
    EXPECT_EQ(store.bought,
              (std::vector<std::pair<std::string, std::string>>{{"1", "1"}, {"5", ""}, {"2", ""}}));

    // Tabs, the switch, activation and a named message.
    Tap(0, At(330, 320));
    EXPECT_EQ(tabs->CurIndex(), 2);
    EXPECT_EQ(asked, (std::vector<int>{0, 2}));
    EXPECT_TRUE(root->Find("Tabs/2/On")->activeSelf());
    EXPECT_FALSE(root->Find("Tabs/0/On")->activeSelf());
    Tap(0, At(-380, 200));
    EXPECT_TRUE(Get<UGUIToggle>("Switch")->isOn());
    EXPECT_TRUE(root->Find("Switch/On")->activeSelf());
    EXPECT_EQ(root->Find("Arrow")->transform().localScale(), glm::vec3(1, -1, 1));
    EXPECT_EQ(Get<engine::Image>("Dot")->color(), Get<UIToggleImage>("Dot")->PressedColor);
    EXPECT_FALSE(root->Find("Hint")->activeSelf());
    Get<UIComplexImageMono>("ItemIcon")->ChangeSprite("Item", "item_magnet");
    EXPECT_EQ(Get<engine::Image>("ItemIcon")->sprite(),
              Get<UIAtlasMono>("ItemIcon")->GetSprite("item_magnet"));

    // The starter pack can be bought once: its button then fades and takes no more taps.
    Get<UIInteractableColor>("StarterPack/ButtonPurchase")->SetIneractable(false);
    Tap(0, At(290, -360));
    EXPECT_EQ(store.bought.size(), 3u);
    EXPECT_FLOAT_EQ(Get<engine::Image>("StarterPack/ButtonPurchase")->color().a, 0.45f);
    Get<ContentSize>("HammerRow")->UpdateSize();
    EXPECT_EQ(root->Find("HammerRow")->rectTransform()->sizeDelta(), glm::vec2(1060, 224));
    Tap(0, At(-390, 470));
    EXPECT_TRUE(root->Find("Check")->activeSelf());
    Tap(0, At(-130, 470));
    EXPECT_EQ(Get<engine::Image>("Swatch")->color(), Get<UIColorMaker>("Swatch")->DisabledColor);

    // The wheel spins from a tap, stops from another at top speed and rests on segment 3.
    Tap(0, At(-250, -190));
    Frames(110);
    Tap(0, At(-250, -190));
    Frames(400);
    EXPECT_EQ(wheelStops, 1);
    Get<UITextNumberAnimation>("Score")->SetTextNumber(12345);
    Frames(30);
    EXPECT_EQ(TextOf("Score"), "12,345");

    // Two fingers hold the tint and the scale buttons for the picture. Pressing a control selects
    // it, which takes the selection (and with it the hover) from the one pressed before.
    Frame([](engine::PointerTracker& p) { p.FingerDown(1, At(-130, 620)); });
    Frame([](engine::PointerTracker& p) { p.FingerDown(0, At(-390, 620)); });
    Frames(20);
    EXPECT_NEAR(root->Find("Button_Scale")->transform().localScale().x, 1.05f, 1e-3f);

    auto renderer = engine::OffscreenRenderer::Create(1080, 1920);
    ASSERT_NE(renderer, nullptr);
    renderer->RenderFrame(scene());
    const char* keep = std::getenv("QUELL_SCREENSHOT_DIR");
    const testing::TempFolder temp;
    const std::filesystem::path dir = keep ? std::filesystem::path(keep) : temp.path();
    const std::filesystem::path png = dir / ("widget_gallery_" + std::to_string(::getpid()) + ".png");
    ASSERT_TRUE(renderer->SavePng(png));
    EXPECT_GT(std::filesystem::file_size(png), 0u);
    // The background shows where nothing is, and the held orange button is drawn.
    const engine::Color background = renderer->PixelAt(20, 1900);
    EXPECT_NEAR(background.g, 0x4D / 255.0f, 0.05f);
    const engine::Color scaleButton = renderer->PixelAt(540 - 390 - 80, 960 + 620 - 30);
    EXPECT_GT(scaleButton.r, 0.8f);
}

}  // namespace
}  // namespace quell
