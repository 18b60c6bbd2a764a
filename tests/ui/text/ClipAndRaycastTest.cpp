/*
 * Checks two components that work alongside the drawn UI: one that receives taps without any mesh,
 * and one that hands a scroll view's mask rectangle to a particle material. Both run in the input
 * scene, with simulated taps and a scroll event invoked by hand.
 */
#include <gtest/gtest.h>

#include "engine/anim/ParticleSystemRenderer.h"
#include "engine/scene/RectTransform.h"
#include "engine/ui/Material.h"
#include "engine/ui/RectMask2D.h"
#include "engine/ui/ScrollRect.h"
#include "tests/ui/input/InputScene.h"
#include "ui/input/UISimpleEventListener.h"
#include "ui/text/EmptyRaycaster.h"
#include "ui/text/UIRectClip.h"

namespace quell {
namespace {

using ClipAndRaycast = testing::InputScene;

TEST_F(ClipAndRaycast, AnEmptyRaycasterDrawsNothingButTakesTaps) {
    engine::GameObject* area = Node("Area", {540, 960}, {300, 300});
    auto* empty = area->AddComponent<EmptyRaycaster>();
    int clicks = 0;
    UISimpleEventListener::Get(*area)->onPointerClick.AddListener([&](UISimpleEventListener&) { ++clicks; });
    EXPECT_TRUE(empty->GetMesh().vertices.empty());
    Tap(0, {540, 960});
    EXPECT_EQ(clicks, 1);
}

TEST_F(ClipAndRaycast, AParticleClipFollowsItsScrollViewsMask) {
    engine::GameObject* view = Node("View", {540, 960}, {400, 600});
    auto* scroll = view->AddComponent<engine::ScrollRect>();
    view->AddComponent<engine::RectMask2D>();
    engine::GameObject* fx = Node("Fx", {0, 0}, {10, 10}, Node("Content", {0, 0}, {400, 1200}, view));
    auto* particles = fx->AddComponent<engine::ParticleSystemRenderer>();
    // The clip looks for the renderer and the mask as it is added, so both must exist first; the
    // mask is found two levels up, past Content.
    auto* clip = fx->AddComponent<UIRectClip>();
    ASSERT_TRUE(clip->mt);
    EXPECT_EQ(particles->material(), clip->mt) << "its own copy";
    EXPECT_EQ(clip->maskRtf.get(), view->rectTransform());
    auto corners = view->rectTransform()->GetWorldCorners();
    EXPECT_EQ(clip->mt->GetVector("_ClipRect"),
              glm::vec4(corners[0].x, corners[0].y, corners[2].x, corners[2].y));
    EXPECT_FLOAT_EQ(clip->mt->GetFloat("_UseClipRect"), 1.0f);

    view->rectTransform()->SetAnchoredPosition({600, 900});
    // The scroll event has the clip copy the corners again after the move, hence the fresh read of
    // them below; the earlier ones describe the old place.
    scroll->onValueChanged.Invoke({0.0f, 0.5f});
    corners = view->rectTransform()->GetWorldCorners();
    EXPECT_EQ(clip->mt->GetVector("_ClipRect"),
              glm::vec4(corners[0].x, corners[0].y, corners[2].x, corners[2].y));
}

}  // namespace
}  // namespace quell
