/*
 * Drives a ScrollRect by finger, mouse wheel, scrollbar and direct calls, and follows the
 * content's y frame by frame. The normalized position runs the other way from y: it is 1 at the
 * top and 0 at the bottom, so it equals 1 - y / 600 here. Speeds and distances are worked out from
 * the fixed frame time kDt, and change events are collected in positions.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "engine/ui/ScrollRect.h"
#include "engine/ui/Scrollbar.h"
#include "tests/engine/ui/ControlsTestScene.h"

namespace engine::testing {
namespace {

// A 400 x 400 viewport centred on the screen (y 760 to 1160) scrolling a 1000-high content that
// starts with its top at the viewport's top: the content's y runs from 0 (top) to 600 (bottom).
class ScrollTest : public ControlsScene {
protected:
    void SetUp() override {
        ControlsScene::SetUp();
        GameObject* view = Box("View", canvas, {540, 960}, {400, 400});
        scroll = view->AddComponent<ScrollRect>();
        scroll->SetHorizontal(false);
        GameObject* contentGo = scene().CreateObject("Content", view, true);
        content = contentGo->rectTransform();
        // Anchors and pivot lie on the top edge, so y 0 lines the content's top up with the
        // viewport's. The anchors span the width, which is why a size delta of 0 in x means full
        // width.
        content->SetAnchorMin({0, 1});
        content->SetAnchorMax({1, 1});
        content->SetPivot({0.5f, 1});
        content->SetSizeDelta({0, 1000});
        scroll->SetContent(Ref<RectTransform>(content));
        scroll->onValueChanged.AddListener([this](glm::vec2 p) { positions.push_back(p); });
        // Lets the first layout and any event it raises pass, so that positions holds only what a
        // test itself causes.
        Frame();
        positions.clear();
    }
    float Y() const { return content->anchoredPosition().y; }

    ScrollRect* scroll = nullptr;
    RectTransform* content = nullptr;
    std::vector<glm::vec2> positions;
};

TEST_F(ScrollTest, DragMovesTheContentWithTheFingerOnceItPassesTheThreshold) {
    // The finger stays down, because the checks below need a drag still in progress. The 50 that
    // starts the drag does not move the content, so 200 of travel gives 150.
    Drag({540, 900}, {540, 1100}, 4, false);  // 50 a frame; the drag begins at the first 50
    EXPECT_NEAR(Y(), 150, 0.01);
    EXPECT_GT(scroll->velocity().y, 0);
    EXPECT_TRUE(scroll->dragging());
    EXPECT_FALSE(positions.empty());
    EXPECT_NEAR(positions.back().y, 1 - 150.0f / 600, 1e-4);
}

TEST_F(ScrollTest, ALetGoFlingDecaysByTheDecelerationRateAndStopsAtTheEnd) {
    Drag({540, 800}, {540, 1100}, 3, false);
    Frame([](PointerTracker& p) { p.FingerUp(0, {540, 1100}); });
    const float v0 = scroll->velocity().y;
    ASSERT_GT(v0, 500);
    float y = Y();
    Frame();
    const float v1 = scroll->velocity().y;
    // Each frame multiplies the speed by 0.135 to the power of kDt, about 0.967, so 0.135 is the
    // share left after a whole second.
    EXPECT_NEAR(v1 / v0, std::pow(0.135f, kDt), 1e-4);
    // The step uses the speed after its decay, v1 and not v0.
    EXPECT_NEAR(Y() - y, v1 * kDt, 0.01);
    y = Y();
    Frame();
    EXPECT_NEAR(scroll->velocity().y / v1, std::pow(0.135f, kDt), 1e-4);
    EXPECT_GT(Y(), y);

    Frames(240);
    EXPECT_NEAR(Y(), 600, 0.01) << "flung past the end, it springs back to the end";
    // Exactly zero, not just small: a leftover speed would keep moving the content and raising
    // events.
    EXPECT_EQ(scroll->velocity(), glm::vec2(0.0f));
    positions.clear();
    Frames(3);
    EXPECT_TRUE(positions.empty()) << "no change, no event";
}

TEST_F(ScrollTest, ElasticContentPulledPastTheEdgeResistsAndSpringsBack) {
    Drag({540, 1000}, {540, 700}, 3, false);  // 100 a frame downwards, past the top
    // The drag began after the first 100, so the finger pulled 200 past the edge; the content
    // follows a part of it that shrinks the further it goes.
    const float pull = 200.0f;
    // With these numbers 200 * 0.55 / 400 is 0.275, and (1 - 1 / 1.275) * 400 is about 86, so a
    // pull of 200 shows as roughly -86.
    const float expected = -(1.0f - 1.0f / (pull * 0.55f / 400.0f + 1.0f)) * 400.0f;
    EXPECT_NEAR(Y(), expected, 0.01);

    Frame([](PointerTracker& p) { p.FingerUp(0, {540, 700}); });
    for (int i = 0; i < 60; ++i) {
        Frame();
        ASSERT_LE(Y(), 0.001f) << "frame " << i << ": it comes back without swinging past the edge";
    }
    EXPECT_NEAR(Y(), 0, 0.01);
    EXPECT_NEAR(positions.back().y, 1, 1e-4);
}

TEST_F(ScrollTest, ClampedContentNeverLeavesTheViewport) {
    scroll->SetMovementType(MovementType::Clamped);
    Drag({540, 1000}, {540, 700}, 3);
    EXPECT_EQ(Y(), 0);
    // Two steps of 190, the first of which only starts the drag. The content is near 190 at
    // release, and the speed has to carry it to 600.
    Drag({540, 780}, {540, 1160}, 2);  // far up, and let go with speed
    for (int i = 0; i < 120; ++i) {
        Frame();
        ASSERT_LE(Y(), 600.001f) << "frame " << i;
    }
    EXPECT_NEAR(Y(), 600, 0.01);
}

TEST_F(ScrollTest, NormalizedPositionReadsAndPlacesTheContent) {
    EXPECT_NEAR(scroll->normalizedPosition().x, 0, 1e-5);  // no width to scroll
    EXPECT_NEAR(scroll->normalizedPosition().y, 1, 1e-5);  // at the top
    scroll->SetVerticalNormalizedPosition(0);
    EXPECT_NEAR(Y(), 600, 0.01);
    // (1 - 0.25) * 600 = 450.
    scroll->SetVerticalNormalizedPosition(0.25f);
    EXPECT_NEAR(Y(), 450, 0.01);
    EXPECT_NEAR(scroll->verticalNormalizedPosition(), 0.25f, 1e-5);
    Frame();
    // Two positions were set before this frame but only one event came, carrying the last one: the
    // frame reports the change, not the setter.
    ASSERT_EQ(positions.size(), 1u);
    EXPECT_NEAR(positions[0].y, 0.25f, 1e-5);
}

TEST_F(ScrollTest, StopMovementAndNoInertiaEndAFlingAtOnce) {
    scroll->SetVelocity({0, 1200});
    Frame();
    const float moved = Y();
    // One frame at 1200 a second would be 20; with the decay applied first it is about 19.3.
    EXPECT_NEAR(moved, 1200 * std::pow(0.135f, kDt) * kDt, 0.01);
    scroll->StopMovement();
    Frame();
    EXPECT_EQ(Y(), moved);

    scroll->SetInertia(false);
    Drag({540, 800}, {540, 1000}, 2);
    // The content is well inside its range here, so no spring back can move it and any change
    // would come from inertia.
    const float released = Y();
    Frames(3);
    EXPECT_EQ(Y(), released);
}

TEST_F(ScrollTest, TheWheelScrollsBySensitivity) {
    scroll->SetScrollSensitivity(40);
    input.SetMousePresent(true);
    Frame([](PointerTracker& p) {
        p.MouseMove({540, 960});
        p.MouseScroll({0, -1});  // towards the player: what lies below comes up
    });
    // One notch times the sensitivity of 40.
    EXPECT_NEAR(Y(), 40, 0.01);
    Frame([](PointerTracker& p) { p.MouseScroll({0, 3}); });
    EXPECT_LT(Y(), 0) << "past the top, elastic";
    Frames(60);
    EXPECT_NEAR(Y(), 0, 0.01);
}

TEST_F(ScrollTest, AScrollbarShowsAndSetsThePosition) {
    GameObject* barGo = Box("Bar", canvas, {760, 960}, {20, 400});
    auto* bar = barGo->AddComponent<Scrollbar>();
    bar->SetDirection(SlideDirection::BottomToTop);
    GameObject* handle = Fill("Handle", barGo);
    bar->SetHandleRect(Ref<RectTransform>(handle->rectTransform()));
    scroll->SetVerticalScrollbar(Ref<Scrollbar>(bar));
    scroll->SetVerticalNormalizedPosition(0.5f);
    Frame();
    // The handle's share is the viewport over the content, 400 / 1000.
    EXPECT_NEAR(bar->size(), 0.4f, 1e-5);
    EXPECT_NEAR(bar->value(), 0.5f, 1e-5);

    // With BottomToTop the bar's value has the same sense as the normalized position, so 1 is the
    // top, y 0.
    bar->SetValue(1);
    EXPECT_NEAR(Y(), 0, 0.01);
    scroll->SetVerticalScrollbar(nullptr);
    // While linked, this would have sent the content to y 600.
    bar->SetValue(0);
    EXPECT_NEAR(Y(), 0, 0.01) << "an unlinked scrollbar moves nothing";
}

}  // namespace
}  // namespace engine::testing
