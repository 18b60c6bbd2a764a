/*
 * Checks dragging a copy of an image with one or more fingers, and the colour change of a drop
 * target beneath such a drag. Card and Slot build the two sides on top of the InputScene boxes,
 * and each test moves fingers frame by frame and looks at the resulting copies, hooks and colours.
 * Copies are looked up by finger number on the card that started the drag.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/resources/Sprite.h"
#include "engine/resources/Texture.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "tests/ui/input/EventProbe.h"
#include "tests/ui/input/InputScene.h"
#include "ui/input/UIImageDrag.h"
#include "ui/input/UIImageDrop.h"

namespace quell::testing {
namespace {

class ImageDragDropTest : public InputScene {
protected:
    UIImageDrag* Card(const std::string& name, glm::vec2 centre) {
        engine::GameObject* go = Box(name, centre);
        // The picture is 64 x 32 while the box is 200 x 200, so a test can tell whether a copy
        // took its size from the picture or from the card.
        go->GetComponent<engine::Image>()->SetSprite(
            engine::Sprite::Create(name, texture, engine::Rect(0, 0, 64, 32)));
        return go->AddComponent<UIImageDrag>();
    }
    UIImageDrop* Slot(glm::vec2 centre, engine::Color colour) {
        engine::GameObject* go = Box("slot", centre);
        // Kept inactive until containerImage is set, because the colour is read from that image on
        // activation.
        go->SetActive(false);
        auto* image = go->GetComponent<engine::Image>();
        image->SetColor(colour);
        auto* drop = go->AddComponent<UIImageDrop>();
        drop->containerImage = engine::Ref<engine::Image>(image);
        go->SetActive(true);  // takes its normal colour from the image
        return drop;
    }
    static glm::vec2 Position(const engine::GameObject& go) {
        const glm::vec3 p = go.transform().position();
        return {p.x, p.y};
    }

    std::shared_ptr<engine::Texture> texture =
        engine::Texture::Create(64, 32, engine::Color::White(), "cards");
};

// Compares world units, where 1e-4 is a hundredth of a pixel at a hundred pixels per unit; that
// absorbs float rounding in the screen conversion.
void ExpectNear(glm::vec2 actual, glm::vec2 expected) {
    EXPECT_NEAR(actual.x, expected.x, 1e-4f);
    EXPECT_NEAR(actual.y, expected.y, 1e-4f);
}

TEST_F(ImageDragDropTest, EachFingerDragsItsOwnCopyThatFollowsItAndGoesAtTheEnd) {
    UIImageDrag* a = Card("a", {200, 300});
    UIImageDrag* b = Card("b", {800, 300});
    std::vector<std::string> hooks;
    a->OnStartDrag = [&](engine::PointerEventData& e) {
        hooks.push_back("start " + std::to_string(e.pointerId));
    };
    a->OnDragFinish = [&](engine::PointerEventData& e) {
        hooks.push_back("finish " + std::to_string(e.pointerId));
    };

    Frame([](engine::PointerTracker& p) {
        p.FingerDown(0, {200, 300});
        p.FingerDown(1, {800, 300});
    });
    Frame([](engine::PointerTracker& p) {
        p.FingerMove(0, {200, 360});
        p.FingerMove(1, {800, 360});
    });
    engine::GameObject* iconA = a->draggingIcon(0);
    engine::GameObject* iconB = b->draggingIcon(1);
    ASSERT_NE(iconA, nullptr);
    ASSERT_NE(iconB, nullptr);
    // Only card "a" has hooks, so the drag of "b" adds nothing here.
    EXPECT_EQ(hooks, (std::vector<std::string>{"start 0"}));
    EXPECT_TRUE(a->bDragStart);
    // The static dragIcon is shared by all cards and names the copy made last, here that of finger
    // 1; draggingIcon tells simultaneous copies apart.
    EXPECT_EQ(UIImageDrag::dragIcon.get(), iconB->GetComponent<engine::Image>());

    // A copy of the card's picture at its own size, drawn over the canvas and letting rays through.
    EXPECT_EQ(iconA->name(), "dragIcon");
    EXPECT_EQ(iconA->parent(), uiRoot);
    EXPECT_EQ(uiRoot->children().back().get(), iconB);
    auto* image = iconA->GetComponent<engine::Image>();
    EXPECT_EQ(image->sprite(), a->GetComponent<engine::Image>()->sprite());
    EXPECT_EQ(iconA->rectTransform()->sizeDelta(), glm::vec2(64, 32));
    ASSERT_NE(iconA->GetComponent<engine::CanvasGroup>(), nullptr);
    // A copy that blocked rays would sit under the finger and hide the drop target from the
    // raycaster.
    EXPECT_FALSE(iconA->GetComponent<engine::CanvasGroup>()->blocksRaycasts());
    // The screen centre (540, 960) is the world origin, so (200, 360) becomes (-3.4, -6.0).
    ExpectNear(Position(*iconA), World({200, 360}));

    Move(0, {260, 390});
    ExpectNear(Position(*iconA), World({260, 390}));
    Up(0, {260, 390});
    EXPECT_EQ(a->draggingIcon(0), nullptr);
    EXPECT_EQ(hooks, (std::vector<std::string>{"start 0", "finish 0"}));
    // The end of finger 0's drag must leave finger 1's copy alive and still following.
    ASSERT_NE(b->draggingIcon(1), nullptr);
    Move(1, {820, 420});
    ExpectNear(Position(*b->draggingIcon(1)), World({820, 420}));
}

TEST_F(ImageDragDropTest, ARefusedDragMakesNoCopy) {
    UIImageDrag* card = Card("card", {300, 300});
    int starts = 0;
    card->canDrag = [](engine::PointerEventData&) { return false; };
    card->OnStartDrag = [&](engine::PointerEventData&) { ++starts; };
    Down(0, {300, 300});
    // The same 60 pixels start a drag in the test above, so the missing copy is due to canDrag
    // alone.
    Move(0, {300, 360});
    EXPECT_EQ(card->draggingIcon(0), nullptr);
    EXPECT_FALSE(card->bDragStart);
    EXPECT_EQ(starts, 0);
    Up(0, {300, 360});
}

TEST_F(ImageDragDropTest, ADropTargetLightsUpOnlyUnderAnImageDrag) {
    const engine::Color grey{0.5f, 0.5f, 0.5f, 1.0f};
    UIImageDrop* slot = Slot({540, 1200}, grey);
    auto* container = slot->containerImage.get();
    EXPECT_EQ(slot->normalColor, grey);
    Card("card", {540, 300});

    Down(0, {540, 300});
    // The slot spans y 1100 to 1300. The drag starts outside it at 700, enters at 1200, leaves at
    // 800 and comes back at 1210, and the release over the slot also restores the grey.
    Move(0, {540, 700});
    Move(0, {540, 1200});
    EXPECT_EQ(container->color(), slot->highlightColor);
    Move(0, {540, 800});
    EXPECT_EQ(container->color(), grey);
    Move(0, {540, 1210});
    EXPECT_EQ(container->color(), slot->highlightColor);
    Up(0, {540, 1210});
    EXPECT_EQ(container->color(), grey);

    // Any other drag leaves it alone.
    Box("plain", {900, 300})->AddComponent<DragProbe>();
    // This object is dragged over the same slot but carries a DragProbe instead of a UIImageDrag,
    // so the colour must not change.
    Down(0, {900, 300});
    Move(0, {700, 800});
    Move(0, {540, 1200});
    EXPECT_EQ(container->color(), grey);
    Up(0, {540, 1200});
}

}  // namespace
}  // namespace quell::testing
