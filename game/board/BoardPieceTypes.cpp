/*
 * Registers the dice, slot and layout components with the type registry, giving each a factory and
 * SlotPanel its named fields and method.
 */
#include "game/board/BoardPieceTypes.h"

#include "engine/object/TypeRegistry.h"
#include "engine/scene/RectTransform.h"
#include "game/board/DiceItem.h"
#include "game/board/DiceItemGroup.h"
#include "game/board/SlotItem.h"
#include "game/board/SlotPanel.h"
#include "ui/framework/UIFrameworkTypes.h"
#include "ui/framework/UIMono.h"
#include "ui/look/UIAtlasImage.h"

namespace quell {

void RegisterBoardPieceTypes() {
    auto& r = engine::TypeRegistry::Instance();
    // DiceItem and SlotItem below name UIItem as their base, so the framework types go in first;
    // the lookup skips that when UIItem is already registered.
    if (!r.Get<UIItem>()) RegisterUIFrameworkTypes();
    r.Register<DiceItemGroup>("DiceItemGroup").Base<engine::Component>().Factory();
    // Fields are bound by string, so a renamed member must keep its old string for existing
    // templates to resolve.
    r.Register<SlotPanel>("SlotPanel")
        .Base<engine::Component>()
        .Factory()
        .Field("ImgBoardBG", &SlotPanel::ImgBoardBG)
        .Field("DiceWidth", &SlotPanel::DiceWidth)
        .Field("DiceHeight", &SlotPanel::DiceHeight)
        .Field("row", &SlotPanel::row)
        .Field("col", &SlotPanel::col)
        .Field("diceTemplate", &SlotPanel::diceTemplate)
        .Field("slotLayer", &SlotPanel::slotLayer)
        .Field("boardBg", &SlotPanel::boardBg)
        .Method("ChangeSkin", &SlotPanel::ChangeSkin);
    r.Register<DiceItem>("DiceItem").Base<UIItem>().Factory();
    r.Register<SlotItem>("SlotItem").Base<UIItem>().Factory();
}

}  // namespace quell
