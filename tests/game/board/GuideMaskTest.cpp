/*
 * Checks the guide overlay, which blocks touches and dims the board except over the cells opened
 * as holes. The fixture starts a normal round from PanelRound, shows the mask and its hole grid
 * over it and connects the two. Tests then pass cell lists to the grid and observe the result by
 * raycasting through the event system, by tapping, or by comparing rendered pixels with and
 * without the mask. The last test uses the mask image alone, without a scene.
 */
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>

#include <vector>

#include <glm/vec2.hpp>

#include "engine/render/OffscreenRenderer.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/RectTransform.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/PointerEventData.h"
#include "engine/ui/Text.h"
#include "game/board/MachineGuideMask.h"
#include "game/board/MachineGuideMaskHoles.h"
#include "game/board/MachineGuideMaskImage.h"
#include "game/board/MachinePanelX.h"
#include "game/board/SlotItem.h"
#include "game/controllers/GameControllerNormal.h"
#include "game/controllers/GuideData.h"
#include "game/rules/GameGraphic.h"
#include "tests/game/board/PanelRound.h"

namespace quell::testing {
namespace {

class GuideMaskTest : public PanelRound {
protected:
    // A round started without the guide doesn't rely on the mask, so it is shown here by hand. The
    // frames afterwards let the newly shown objects settle before a test raycasts against them.
    GuideMaskTest() {
        mask = panel()->GetGuideMask();
        holes = panel()->GetGuideHoles();
        mask->Show();
        holes->Show();
        mask->SetHoles(holes);
        Frames(3);
    }

    // What the topmost thing under a screen point is.
    engine::GameObject* TopHit(glm::vec2 at) {
        // The raycast goes through the same event system as real input, and the first hit is the
        // topmost one. Null means nothing at all lies under the point.
        engine::EventSystem* events = engine::EventSystem::current();
        engine::PointerEventData data(events);
        data.position = at;
        std::vector<engine::RaycastResult> hits;
        events->RaycastAll(data, hits);
        return hits.empty() ? nullptr : hits.front().gameObject.get();
    }
    // Compares object identity, so a hit on anything else, even something drawn above the mask
    // image, counts as not taken.
    bool MaskTakes(glm::vec2 at) { return TopHit(at) == &mask->MaskImage->gameObject(); }
    glm::vec2 Cell(int row, int col) { return ScreenOf(*Slot(row, col)->transform()); }

    MachineGuideMask* mask = nullptr;
    MachineGuideMaskHoles* holes = nullptr;
};

TEST_F(GuideMaskTest, TheMaskTakesEveryTouchButThoseInItsHoles) {
    const std::vector<glm::vec2> hole = {{2.0f, 2.0f}};
    holes->SetHoles(&hole);
    Frames(1);
    ASSERT_EQ(holes->HoleRectTransList().size(), 1u);
    EXPECT_FALSE(MaskTakes(Cell(2, 2))) << "a touch in the hole reaches the board";
    EXPECT_TRUE(MaskTakes(Cell(0, 0)));
    EXPECT_TRUE(MaskTakes(Cell(2, 3)));

    // An empty list blocks everything.
    const std::vector<glm::vec2> none;
    // No frame runs between this call and the raycast, so the new list must take effect at once.
    holes->SetHoles(&none);
    EXPECT_TRUE(MaskTakes(Cell(2, 2)));
}

TEST_F(GuideMaskTest, NoListClosesEveryHole) {
    // Each entry is row then column: {3, 4} opens the marker at slots[3][4], as checked below.
    const std::vector<glm::vec2> open = {{1.0f, 1.0f}, {3.0f, 4.0f}};
    holes->SetHoles(&open);
    EXPECT_TRUE(holes->slots[3][4]->FindChild("GuideHole")->activeSelf());
    // A null list must also undo the two holes opened before it, both in the list of rectangles
    // and in the visible markers.
    holes->SetHoles(nullptr);
    EXPECT_TRUE(holes->HoleRectTransList().empty());
    for (const auto& row : holes->slots)
        for (const auto& marker : row) EXPECT_FALSE(marker->FindChild("GuideHole")->activeSelf());
    EXPECT_TRUE(MaskTakes(Cell(1, 1)));
}

TEST_F(GuideMaskTest, TheHoleGridMakesItsMarkersOnce) {
    // Taken after the fixture has already shown the grid once, so a second Show that built markers
    // again would raise the count.
    const int children = holes->gameObject().childCount();
    EXPECT_EQ(holes->slots.size(), 5u);
    EXPECT_EQ(holes->slots[2][3]->name(), "2,3");
    holes->Hide();
    holes->Show();
    EXPECT_EQ(holes->gameObject().childCount(), children);
    EXPECT_TRUE(holes->gameObject().activeSelf());
}

TEST_F(GuideMaskTest, ATapOnTheMaskAdvancesATapStep) {
    GameControllerNormal& round = *controller();
    GuideData tap;
    tap.guideType = EGuideType::Click;
    tap.text = "Tap";
    // Two tap steps, so that advancing from index 0 lands on index 1, which is still a step with a
    // text to show.
    round.guideDatas = {tap, tap};
    round.currentGuideIndex = 0;
    round.inGuide = true;
    Tap(Cell(0, 0));
    Frames(1);
    EXPECT_EQ(round.currentGuideIndex, 1);
    EXPECT_TRUE(mask->TextContinue->gameObject().activeSelf());
    EXPECT_EQ(mask->TextContinue->text(), "Tap to continue");
    round.inGuide = false;
}

TEST_F(GuideMaskTest, TheMaskDarkensTheBoardButForItsHoles) {
    Lay({"33...", ".....", ".....", ".....", "....."});
    const std::vector<glm::vec2> open = {{0.0f, 0.0f}, {0.0f, 2.0f}};
    holes->SetHoles(&open);
    Frames(30);  // faded in
    auto draw = [this](const char* name) {
        auto renderer = engine::OffscreenRenderer::Create(1080, 1920);
        renderer->RenderFrame(scene());
        if (const char* keep = std::getenv("QUELL_SCREENSHOT_DIR"))
            renderer->SavePng(std::filesystem::path(keep) / (std::string(name) + ".png"));
        return renderer;
    };
    auto brightness = [](const engine::Color& c) { return c.r + c.g + c.b; };
    // Just inside a cell's left edge: the die's face (or the slot), clear of any pip or outline.
    auto spot = [this](int row, int col) {
        const glm::vec2 p = Cell(row, col) + glm::vec2(-45.0f, 0.0f);
        return glm::ivec2(static_cast<int>(p.x), static_cast<int>(p.y));
    };
    auto masked = draw("guide_mask");
    // The same scene drawn without the mask gives the reference brightness for each sample point,
    // so no absolute colours are needed.
    mask->CgGuide->gameObject().SetActive(false);
    auto plain = draw("guide_mask_off");
    mask->CgGuide->gameObject().SetActive(true);
    const auto at = [](engine::OffscreenRenderer& r, glm::ivec2 p) { return r.PixelAt(p.x, p.y); };
    // In a hole, the die and the empty slot look as without the mask.
    for (const auto& [row, col] : {std::pair{0, 0}, std::pair{0, 2}}) {
        SCOPED_TRACE(col);
        EXPECT_NEAR(brightness(at(*masked, spot(row, col))), brightness(at(*plain, spot(row, col))), 0.05f);
    }
    // Outside: the other die and an empty slot are darkened.
    for (const auto& [row, col] : {std::pair{0, 1}, std::pair{3, 3}}) {
        SCOPED_TRACE(col);
        // A ratio, since the die and the slot differ in brightness: a spot summing to 2.0 unmasked
        // must fall below 1.2.
        EXPECT_LT(brightness(at(*masked, spot(row, col))), 0.6f * brightness(at(*plain, spot(row, col))));
    }
}

TEST(GuideMaskImage, WithoutAListTheMaskTakesTheTouch) {
    MachineGuideMaskImage image;
    EXPECT_TRUE(image.IsRaycastLocationValid({10.0f, 10.0f}, nullptr));
    const MachineGuideMaskImage::HoleList empty;
    image.SetHoles(&empty);
    EXPECT_TRUE(image.IsRaycastLocationValid({10.0f, 10.0f}, nullptr));
    // The cast gives the null a list type. It replaces the empty list set just before, and the
    // getter must then report null.
    image.SetHoles(static_cast<const MachineGuideMaskImage::HoleList*>(nullptr));
    EXPECT_EQ(image.holeRectTransList(), nullptr);
}

}  // namespace
}  // namespace quell::testing
