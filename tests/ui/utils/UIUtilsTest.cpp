/*
 * Checks small interface helpers by value: colour parsing, arcs and curves, rectangles that fill
 * their parent, and the component that parks and revives pooled objects. The tests share no state,
 * and each builds the objects it needs.
 */
#include <gtest/gtest.h>

#include <stdexcept>
#include <vector>

#include "engine/scene/GameObject.h"
#include "engine/scene/RectTransform.h"
#include "ui/utils/ComponentCache.h"
#include "ui/utils/UIUtils.h"

namespace quell {
namespace {

// Compares channel by channel, so a failure names the channel; the float comparison allows for the
// rounding of divisions by 255.
void ExpectColor(engine::Color c, float r, float g, float b, float a) {
    EXPECT_FLOAT_EQ(c.r, r);
    EXPECT_FLOAT_EQ(c.g, g);
    EXPECT_FLOAT_EQ(c.b, b);
    EXPECT_FLOAT_EQ(c.a, a);
}

// Hex text is RRGGBB with optional alpha: 80 is 128 / 255, and without it alpha is 1. Text of the
// wrong length gives white, but a digit that is not hex throws. For arrays, 51 / 255 = 0.2; the
// first function needs four numbers and the second makes do with three, and too few give white.
TEST(UIUtils, ColoursFromHexTextAndByteArrays) {
    ExpectColor(UIUtils::Color16String("FF000080"), 1, 0, 0, 128.0f / 255.0f);
    ExpectColor(UIUtils::Color16String("00FF00"), 0, 1, 0, 1);
    ExpectColor(UIUtils::Color16String("ABC"), 1, 1, 1, 1);
    EXPECT_THROW(UIUtils::Color16String("GG0000"), std::invalid_argument);

    const std::vector<float> three{255, 51, 0};
    ExpectColor(UIUtils::GetColorByFloatArr32(three), 1, 1, 1, 1);
    ExpectColor(UIUtils::GetColorByFloatArr(three), 1, 0.2f, 0, 1);
    ExpectColor(UIUtils::GetColorByFloatArr({}), 1, 1, 1, 1);
    const std::vector<float> short_{255};
    ExpectColor(UIUtils::GetColorByFloatArr(short_), 1, 1, 1, 1);
}

TEST(UIUtils, ArcsBulgeByTheirHeightAndClampTheirTravel) {
    const glm::vec3 mid = UIUtils::ParabolaY({0, 0, 0}, {10, 0, 0}, 2, 0.5f);
    EXPECT_FLOAT_EQ(mid.x, 5);
    EXPECT_FLOAT_EQ(mid.y, 2);
    // Only the travel between the ends is clamped. The bulge 4 * h * t * (1 - t) goes on, so at t
    // = 1.5 it is 4 * 2 * 1.5 * -0.5 = -6.
    const glm::vec3 past = UIUtils::ParabolaY({0, 0, 0}, {10, 0, 0}, 2, 1.5f);
    EXPECT_FLOAT_EQ(past.x, 10);
    EXPECT_FLOAT_EQ(past.y, -6);
    EXPECT_FLOAT_EQ(UIUtils::ParabolaX({0, 0, 0}, {0, 10, 0}, 3, 0.5f).x, 3);
    EXPECT_FLOAT_EQ(UIUtils::Parabola({0, 0}, {4, 0}, 1, 0.5f).y, 1);
    // At 0 and 1 the middle control point has no weight, so the ends come back exactly.
    EXPECT_EQ(UIUtils::GetBezierPoint(0, {1, 2, 3}, {9, 9, 9}, {4, 5, 6}), glm::vec3(1, 2, 3));
    EXPECT_EQ(UIUtils::GetBezierPoint(1, {1, 2, 3}, {9, 9, 9}, {4, 5, 6}), glm::vec3(4, 5, 6));
}

TEST(UIUtils, RectanglesFillTheirParent) {
    auto parent = engine::GameObject::Create("Parent", true);
    engine::RectTransform* rect = UIUtils::CreatRectTransform(&parent->transform(), "Fill");
    ASSERT_TRUE(rect);
    EXPECT_EQ(rect->gameObject().parent(), parent.get());
    EXPECT_EQ(rect->anchorMin(), glm::vec2(0, 0));
    EXPECT_EQ(rect->anchorMax(), glm::vec2(1, 1));
    EXPECT_EQ(rect->sizeDelta(), glm::vec2(0, 0));
    // Anchors at the parent's corners with a size delta of zero mean the same size as the parent,
    // so a nonzero delta and scale are what the reset must undo.
    rect->SetSizeDelta({5, 5});
    rect->SetLocalScale(glm::vec3(2));
    UIUtils::RestRectTransform(rect);
    EXPECT_EQ(rect->sizeDelta(), glm::vec2(0, 0));
    EXPECT_EQ(rect->localScale(), glm::vec3(1));
}

TEST(ComponentCache, IsParkedOnRecycleAndResetOnInit) {
    auto park = engine::GameObject::Create("Park");
    auto use = engine::GameObject::Create("Use");
    auto object = engine::GameObject::Create("Effect");
    // Taken before the move below, since the handle gives the object up to its new parent.
    engine::GameObject* effect = object.get();
    auto* cache = effect->AddComponent<ComponentCache>();
    use->AddChild(std::move(object));
    effect->transform().SetLocalPosition({3, 4, 5});
    effect->transform().SetLocalScale(glm::vec3(2));
    EXPECT_TRUE(cache->Recycle(&park->transform()));
    EXPECT_TRUE(cache->isRecycle);
    EXPECT_EQ(effect->parent(), park.get());
    // Switched off by hand, so that the last check proves Init turns the object on again.
    effect->SetActive(false);
    cache->Init(&use->transform(), 0);
    EXPECT_FALSE(cache->isRecycle);
    EXPECT_EQ(effect->parent(), use.get());
    EXPECT_EQ(effect->transform().localPosition(), glm::vec3(0));
    EXPECT_EQ(effect->transform().localScale(), glm::vec3(1));
    EXPECT_TRUE(effect->activeSelf());
}

}  // namespace
}  // namespace quell
