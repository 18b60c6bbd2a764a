#include <gtest/gtest.h>

#include <vector>

#include "engine/ui/Scrollbar.h"
#include "engine/ui/Slider.h"
#include "tests/engine/ui/ControlsTestScene.h"

namespace engine::testing {
namespace {

// A slider 400 wide centred at (540, 400): its track runs from x 340 to 740. The fill area and the
// handle area fill it; the fill and the 40 x 40 handle are placed by the slider.
class SliderTest : public ControlsScene {
protected:
    void SetUp() override {
        ControlsScene::SetUp();
        GameObject* go = Box("Slider", canvas, {540, 400}, {400, 40});
        slider = go->AddComponent<Slider>();
        fill = Fill("Fill", Fill("FillArea", go))->rectTransform();
        GameObject* handleGo = Fill("Handle", Fill("HandleArea", go));
        handleGo->AddComponent<Image>();
        handle = handleGo->rectTransform();
        handle->SetSizeDelta({40, 0});
        slider->SetFillRect(Ref<RectTransform>(fill));
        slider->SetHandleRect(Ref<RectTransform>(handle));
        slider->SetMaxValue(10);
        slider->onValueChanged.AddListener([this](float v) { values.push_back(v); });
    }
    float HandleCentreX() const { return handle->GetWorldCorners()[0].x + 20; }

    Slider* slider = nullptr;
    RectTransform* fill = nullptr;
    RectTransform* handle = nullptr;
    std::vector<float> values;
};

TEST_F(SliderTest, PressingTheTrackSetsTheValueAndDraggingFollowsAtOnce) {
    Frame([](PointerTracker& p) { p.FingerDown(0, {440, 400}); });  // a quarter along
    EXPECT_NEAR(slider->value(), 2.5f, 1e-4f);
    EXPECT_NEAR(fill->anchorMax().x, 0.25f, 1e-5f);
    EXPECT_NEAR(handle->anchorMin().x, 0.25f, 1e-5f);
    EXPECT_NEAR(HandleCentreX(), 440, 1e-3f);

    Frame([](PointerTracker& p) { p.FingerMove(0, {444, 400}); });  // below the drag threshold
    EXPECT_NEAR(slider->value(), 2.6f, 1e-4f);
    Frame([](PointerTracker& p) { p.FingerMove(0, {900, 400}); });  // past the end
    EXPECT_FLOAT_EQ(slider->value(), 10.0f);
    Frame([](PointerTracker& p) { p.FingerUp(0, {900, 400}); });
    ASSERT_EQ(values.size(), 3u);
    EXPECT_NEAR(values[0], 2.5f, 1e-4f);
    EXPECT_NEAR(values[1], 2.6f, 1e-4f);
    EXPECT_EQ(values[2], 10.0f);
}

TEST_F(SliderTest, GrabbingTheHandleOffCentreDoesNotMakeItJump) {
    slider->SetValue(5);  // handle centre at 540
    values.clear();
    Frame([](PointerTracker& p) { p.FingerDown(0, {550, 400}); });
    EXPECT_FLOAT_EQ(slider->value(), 5.0f);
    Frame([](PointerTracker& p) { p.FingerMove(0, {590, 400}); });
    EXPECT_FLOAT_EQ(slider->value(), 6.0f);
    EXPECT_FLOAT_EQ(HandleCentreX(), 580);
}

TEST_F(SliderTest, WholeNumbersRangesAndDirections) {
    slider->SetWholeNumbers(true);
    Drag({340, 400}, {445, 400}, 3);  // 2.625 along a 0..10 track
    EXPECT_FLOAT_EQ(slider->value(), 3.0f);
    for (float v : values) EXPECT_EQ(v, static_cast<float>(static_cast<int>(v))) << v;

    slider->SetValueWithoutNotify(7.4f);
    EXPECT_FLOAT_EQ(slider->value(), 7.0f);
    values.clear();
    slider->SetMaxValue(5);  // the value follows the range, and says so
    EXPECT_FLOAT_EQ(slider->value(), 5.0f);
    EXPECT_EQ(values, (std::vector<float>{5.0f}));
    EXPECT_FLOAT_EQ(slider->normalizedValue(), 1.0f);

    slider->SetWholeNumbers(false);
    slider->SetDirection(SlideDirection::RightToLeft);
    Frame([](PointerTracker& p) { p.FingerDown(0, {440, 400}); });
    EXPECT_FLOAT_EQ(slider->value(), 3.75f) << "three quarters from the right end";
    EXPECT_FLOAT_EQ(fill->anchorMin().x, 0.25f);
    EXPECT_FLOAT_EQ(fill->anchorMax().x, 1.0f);
}

TEST_F(SliderTest, NothingMovesItWhileNotInteractable) {
    slider->SetInteractable(false);
    Drag({440, 400}, {600, 400});
    EXPECT_FLOAT_EQ(slider->value(), 0.0f);
    EXPECT_TRUE(values.empty());
}

TEST_F(SliderTest, ATemplatesFieldsMayComeInAnyOrder) {
    GameObject* go = Node("Late", canvas, {540, 800}, {400, 40});
    go->SetActive(false);
    auto* late = go->AddComponent<Slider>();
    late->SetValueField(7);  // before the range that allows it
    late->SetMaxValueField(10);
    go->SetActive(true);
    EXPECT_FLOAT_EQ(late->value(), 7.0f);
    late->SetValueField(12);  // once live, the range holds
    EXPECT_FLOAT_EQ(late->value(), 10.0f);
}

TEST_F(ControlsScene, ScrollbarHandleCoversItsSizeAndFollowsADrag) {
    GameObject* go = Box("Scrollbar", canvas, {540, 400}, {400, 40});
    auto* bar = go->AddComponent<Scrollbar>();
    GameObject* handleGo = Fill("Handle", Fill("SlidingArea", go));
    handleGo->AddComponent<Image>();
    bar->SetHandleRect(Ref<RectTransform>(handleGo->rectTransform()));
    bar->SetSize(0.25f);  // 100 of the 400; 300 of room
    std::vector<float> values;
    bar->onValueChanged.AddListener([&](float v) { values.push_back(v); });
    RectTransform* h = handleGo->rectTransform();
    EXPECT_FLOAT_EQ(h->anchorMax().x, 0.25f);

    Drag({390, 400}, {540, 400}, 3);  // grabbed at its middle, moved by half the room
    EXPECT_FLOAT_EQ(bar->value(), 0.5f);
    EXPECT_FLOAT_EQ(h->anchorMin().x, 0.375f);
    EXPECT_FLOAT_EQ(values.back(), 0.5f);

    Tap({720, 400});  // on the track: the handle's middle comes to the pointer, as far as it goes
    EXPECT_FLOAT_EQ(bar->value(), 1.0f);

    bar->SetDirection(SlideDirection::RightToLeft);
    EXPECT_FLOAT_EQ(h->anchorMin().x, 0.0f);
    EXPECT_FLOAT_EQ(h->anchorMax().x, 0.25f);
}

}  // namespace
}  // namespace engine::testing
