#include <gtest/gtest.h>

#include <glm/geometric.hpp>

#include "core/singleton/MonoSingletonCreator.h"
#include "engine/scene/Camera.h"
#include "engine/scene/RectTransform.h"
#include "engine/scene/Screen.h"
#include "engine/ui/Canvas.h"
#include "game/board/SlotItem.h"
#include "game/startup/GameMain.h"
#include "game/startup/GameScene.h"
#include "tests/core/framework_support/AppFixture.h"
#include "ui/adapt/AdaptiveScreen.h"
#include "ui/framework/UIMono.h"
#include "ui/pages/UIPageManager.h"

namespace quell::testing {
namespace {

// Drops are tested in world space against slots drawn by the interface camera: a point lands on a
// slot exactly where the camera shows the slot, whatever the screen size.
class SlotHitTest : public AppFixture {
protected:
    SlotHitTest() {
        MonoSingletonCreator::ResetApplicationQuit();
        engine::Screen::Set(720, 1280);
        BuildGameScene(*app);
        Frames(2);
        uiRoot = GameMain::Instance()->gameObject().FindChild("UIRoot");
    }
    ~SlotHitTest() override { scene().BroadcastQuit(); }

    // A slot-sized item node under the page root, away from the canvas centre.
    engine::GameObject* AddSlotNode() {
        engine::GameObject* node = scene().CreateObject("Slot", uiRoot, true);
        node->rectTransform()->SetSizeDelta({146.0f, 146.0f});
        node->rectTransform()->SetAnchoredPosition({200.0f, -300.0f});
        node->AddComponent<UIMono>()->uiType = UIType::ITEM;
        return node;
    }

    engine::GameObject* uiRoot = nullptr;
};

TEST_F(SlotHitTest, APointHitsTheSlotTheCameraShowsUnderIt) {
    ASSERT_NE(uiRoot, nullptr);
    const engine::Camera* camera = UIPageManager::Instance().uiCamera.get();
    ASSERT_NE(camera, nullptr);
    engine::GameObject* node = AddSlotNode();
    auto slot = UIItem::CreateItem<SlotItem>(node->GetComponent<UIMono>(), {});

    const glm::vec3 centre = node->transform().position();
    EXPECT_TRUE(slot->IsVecInArea(centre));
    // 60 of 73 layout units from the centre is inside, 80 is not, in either direction.
    for (float sign : {1.0f, -1.0f}) {
        EXPECT_TRUE(slot->IsVecInArea(node->transform().TransformPoint({sign * 60.0f, sign * 60.0f, 0.0f})));
        EXPECT_FALSE(slot->IsVecInArea(node->transform().TransformPoint({sign * 80.0f, 0.0f, 0.0f})));
        EXPECT_FALSE(slot->IsVecInArea(node->transform().TransformPoint({0.0f, sign * 80.0f, 0.0f})));
    }
    // A point nearer the camera, on the same line of sight, hits as well.
    const engine::Ray sight = camera->ScreenPointToRay(glm::vec2(camera->WorldToScreenPoint(centre)));
    const float along = glm::dot(centre - sight.origin, sight.direction);
    EXPECT_TRUE(slot->IsVecInArea(sight.origin + sight.direction * (along * 0.5f)));
}

// On every screen shape the canvas adapts to, a drop at the screen point where a slot is drawn
// lands on that slot and a drop beside it does not.
TEST_F(SlotHitTest, ADropLandsWhereTheSlotIsDrawnOnEveryScreenShape) {
    ASSERT_NE(uiRoot, nullptr);
    const engine::Camera* camera = UIPageManager::Instance().uiCamera.get();
    ASSERT_NE(camera, nullptr);
    engine::GameObject* node = AddSlotNode();
    auto slot = UIItem::CreateItem<SlotItem>(node->GetComponent<UIMono>(), {});
    auto* canvas = uiRoot->GetComponent<engine::Canvas>();
    auto* adaptive = uiRoot->GetComponent<AdaptiveScreen>();
    ASSERT_TRUE(canvas && adaptive);
    for (auto [w, h] : {std::pair{1080, 1920}, std::pair{1080, 2400}, std::pair{1536, 2048}}) {
        engine::Screen::Set(w, h);
        adaptive->Awake();
        canvas->UpdateRootLayout();
        Frames(1);
        const glm::vec2 shown = glm::vec2(camera->WorldToScreenPoint(node->transform().position()));
        EXPECT_GT(shown.x, 0.0f);
        EXPECT_LT(shown.x, static_cast<float>(w));
        const auto worldAt = [&](glm::vec2 screen) {
            const engine::Ray ray = camera->ScreenPointToRay(screen);
            const glm::vec3 centre = node->transform().position();
            return ray.origin + ray.direction * glm::dot(centre - ray.origin, ray.direction);
        };
        // The slot is 146 layout units wide; the screen shows it scaled by the canvas.
        const float half = 73.0f * AdaptiveScreen::GetFixed2(1.0f);
        EXPECT_TRUE(slot->IsVecInArea(worldAt(shown))) << w << "x" << h;
        EXPECT_TRUE(slot->IsVecInArea(worldAt(shown + glm::vec2(half * 0.8f, 0)))) << w << "x" << h;
        EXPECT_FALSE(slot->IsVecInArea(worldAt(shown + glm::vec2(half * 1.2f, 0)))) << w << "x" << h;
        EXPECT_FALSE(slot->IsVecInArea(worldAt(shown - glm::vec2(0, half * 1.2f)))) << w << "x" << h;
    }
}

}  // namespace
}  // namespace quell::testing
