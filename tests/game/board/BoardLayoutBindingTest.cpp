/*
 * Instantiates the real board layout and wraps its die template and slot nodes in items through
 * the fixture's page, then checks that the views' fields are filled. A few calls on the die and
 * panel show that the bound nodes also respond.
 */
#include <gtest/gtest.h>

#include "engine/anim/Animator.h"
#include "engine/resources/Resources.h"
#include "engine/resources/Template.h"
#include "engine/scene/RectTransform.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/board/DiceItem.h"
#include "game/board/SlotItem.h"
#include "game/board/SlotPanel.h"
#include "tests/game/board/BoardPieceScene.h"
#include "ui/effects/UGUIColorEffect.h"
#include "ui/framework/UIMono.h"
#include "ui/look/UIAtlasImage.h"

namespace quell::testing {
namespace {

// The main board's layout template is the contract between the dice and slot code and the art:
// every node they bind must be there under its name.
TEST_F(BoardPieceScene, TheMainBoardLayoutBindsEveryDiceAndSlotNode) {
    auto layoutTemplate = engine::Resources::LoadTemplate("UI/SlotPanel/SlotPanel_MainGameX");
    ASSERT_NE(layoutTemplate, nullptr);
    engine::GameObject* layout = layoutTemplate->Instantiate(*boardRoot);
    auto* panel = layout->GetComponent<SlotPanel>();
    ASSERT_NE(panel, nullptr);
    EXPECT_EQ(panel->row * panel->col, 25);
    // Both are dereferenced below, so the test has to stop here if either is missing.
    ASSERT_TRUE(panel->diceTemplate && panel->slotLayer);

    auto* dice = page->AddItemInstance<DiceItem>(&panel->diceTemplate->gameObject(), false);
    const DiceItemView& v = *dice->view;
    EXPECT_TRUE(v.ImgDice && v.EffectRoot && v.TetTest && v.Mask && v.Anim && v.ColorEffect);
    EXPECT_TRUE(v.ice && v.chain && v.ChainDie && v.IceBroke);
    // A value has to give the face a sprite, and the ice seal has to switch its overlay on.
    dice->SetValue(3, SealType::IceSeal, SealType::None, 0.0f);
    EXPECT_NE(v.ImgDice->sprite(), nullptr);
    EXPECT_TRUE(v.ice->activeSelf());
    dice->PlayMergeSelf(false);
    EXPECT_TRUE(v.Anim->GetBool("Shake")) << "the die's animator has the trigger";

    int slotCount = 0;
    // Every UIMono found under the slot layer is taken for one slot, so a missing or surplus one
    // breaks the count of 25, which matches row * col above.
    for (auto* mono : panel->slotLayer->gameObject().GetComponentsInChildren<UIMono>(true)) {
        auto* slot = page->AddItemInstance<SlotItem>(&mono->gameObject(), false);
        const SlotItemView& s = *slot->view;
        EXPECT_TRUE(s.TxtTest && s.ImgSkin && s.RedFlush && s.Mask) << mono->gameObject().name();
        ++slotCount;
    }
    EXPECT_EQ(slotCount, 25);
    // The skin number ends up in the atlas name: 2 selects "Dice2".
    panel->ChangeSkin(2);
    EXPECT_EQ(panel->ImgBoardBG->atlasName(), "Dice2");
}

}  // namespace
}  // namespace quell::testing
