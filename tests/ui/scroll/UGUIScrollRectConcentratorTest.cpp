#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "core/log/LogAgent.h"
#include "core/log/QLog.h"
#include "engine/scene/RectTransform.h"
#include "tests/support/CapturedLog.h"
#include "tests/ui/input/InputScene.h"
#include "ui/input/UIEventListener.h"
#include "ui/scroll/UGUIScrollRectConcentrator.h"
#include "ui/scroll/UGUIScrollRectExtend.h"

namespace quell::testing {
namespace {

constexpr glm::vec2 kCentre{540.0f, 960.0f};

// A 600 x 300 view in the middle of the screen over a row of five 200-wide items, 200 apart,
// the middle one (index 2) on the focus point at the view's centre.
class ConcentratorTest : public InputScene {
protected:
    ConcentratorTest() {
        LogAgent::Release();
        QLog::Init("-1", "Warning|Error", "-1");
        engine::GameObject* view = Box("Scroll", kCentre, {600.0f, 300.0f});
        content = Node("Content", {0.0f, 0.0f}, {1000.0f, 300.0f}, view)->rectTransform();
        for (int i = 0; i < 5; ++i)
            Node("Item" + std::to_string(i), {200.0f * (i - 2), 0.0f}, {200.0f, 300.0f},
                 &content->gameObject());
        scroll = view->AddComponent<UGUIScrollRectExtend>();
        scroll->SetContent(content);
        scroll->SetVertical(false);
        scroll->SetInertia(false);
        scroll->SetMovementType(engine::MovementType::Unrestricted);
        concentrator =
            Node("Focus", {0.0f, 0.0f}, {10.0f, 10.0f}, view)->AddComponent<UGUIScrollRectConcentrator>();
        concentrator->sr = scroll;
        concentrator->contentRect = content;
        concentrator->ActOnSelectIndex = [this](int index) { chosen.push_back(index); };
        Frame();  // starts
    }
    ~ConcentratorTest() override { LogAgent::Release(); }

    // How far item `index` sits from the focus point, in canvas units along x.
    float ItemOffset(int index) const {
        const engine::Transform* item = content->GetChild(index);
        return content->InverseTransformPoint(item->position()).x -
               content->InverseTransformPoint(concentrator->transform().position()).x;
    }
    // The scroll rect starts following once the drag begins, past the first step.
    void Drag(float dx) {
        Down(0, kCentre);
        for (int step = 1; step <= 10; ++step) Move(0, kCentre + glm::vec2(dx * step / 10.0f, 0.0f));
        Up(0, kCentre + glm::vec2(dx, 0.0f));
    }

    CapturedLog log;
    engine::RectTransform* content = nullptr;
    UGUIScrollRectExtend* scroll = nullptr;
    UGUIScrollRectConcentrator* concentrator = nullptr;
    std::vector<int> chosen;
};

TEST_F(ConcentratorTest, AfterADragTheNearestItemGlidesOntoTheFocusPoint) {
    EXPECT_FLOAT_EQ(concentrator->elasticity, scroll->elasticity());
    EXPECT_TRUE(concentrator->horizontal);
    ASSERT_TRUE(scroll->GetComponent<UIEventListener>());  // added at start

    Drag(-270.0f);  // item 3 ends up a little left of the focus point, item 4 far right
    ASSERT_EQ(chosen, std::vector<int>{3});
    EXPECT_TRUE(concentrator->beginSpring);
    EXPECT_LT(ItemOffset(3), -10.0f);
    EXPECT_GT(ItemOffset(3), -100.0f);

    Frames(90);
    EXPECT_FALSE(concentrator->beginSpring);
    EXPECT_EQ(concentrator->scrollSpeed, 0.0f);
    EXPECT_NEAR(ItemOffset(3), 0.0f, 1.0f);
    EXPECT_FLOAT_EQ(content->anchoredPosition().y, 0.0f);
    const glm::vec2 rest = content->anchoredPosition();
    Frames(5);
    EXPECT_EQ(content->anchoredPosition(), rest);  // a stopped glide stays stopped
}

TEST_F(ConcentratorTest, TheGlideIgnoresTheGameTimeScale) {
    engine::Time::SetTimeScale(0.0f);
    Drag(-270.0f);
    Frames(90);
    engine::Time::SetTimeScale(1.0f);
    EXPECT_NEAR(ItemOffset(3), 0.0f, 1.0f);
}

TEST_F(ConcentratorTest, AtEqualDistanceTheEarlierItemWins) {
    content->SetAnchoredPosition({-100.0f, 0.0f});  // the focus point halfway between items 2 and 3
    concentrator->OnScrollRectEndDrag(*UIEventListener::Get(scroll->gameObject()));
    EXPECT_EQ(chosen, std::vector<int>{2});
    EXPECT_NEAR(concentrator->targetPos.x, 0.0f, 1e-3f);
}

TEST_F(ConcentratorTest, WithoutItemsItWarnsAndStillReportsIndexZero) {
    while (content->childCount() > 0) engine::DestroyImmediate(&content->GetChild(0)->gameObject());
    concentrator->OnScrollRectEndDrag(*UIEventListener::Get(scroll->gameObject()));
    EXPECT_EQ(chosen, std::vector<int>{0});
    EXPECT_EQ(log.Count(engine::LogLevel::Warning, "child is null~!~!~!~"), 1);
    EXPECT_FALSE(concentrator->beginSpring);
    concentrator->Concentrate(7);  // no such child
    EXPECT_EQ(log.Count(engine::LogLevel::Warning, "child is null~!~!~!~"), 2);
}

TEST_F(ConcentratorTest, AVerticalGlideLeavesXWhereTheScrollRectPutIt) {
    scroll->SetVertical(true);
    concentrator->horizontal = false;
    content->GetChild(4)->SetLocalPosition({400.0f, 120.0f, 0.0f});
    content->SetAnchoredPosition({-37.0f, 0.0f});
    concentrator->Concentrate(4);
    EXPECT_NEAR(concentrator->targetPos.x, -400.0f, 1e-3f);
    EXPECT_NEAR(concentrator->targetPos.y, -120.0f, 1e-3f);
    Frames(90);
    EXPECT_FLOAT_EQ(content->anchoredPosition().x, -37.0f);
    EXPECT_NEAR(content->anchoredPosition().y, -120.0f, 1.0f);
}

TEST_F(ConcentratorTest, ADestroyedConcentratorNoLongerHearsTheDrag) {
    engine::DestroyImmediate(&concentrator->gameObject());
    Drag(-270.0f);  // would call into the destroyed component if it were still listening
    EXPECT_TRUE(chosen.empty());
}

}  // namespace
}  // namespace quell::testing
