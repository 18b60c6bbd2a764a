/*
 * Applies the normal, the disabled or a caller's colour through OnChange, to a graphic looked up
 * on demand.
 */
#include "ui/look/UIColorMaker.h"

#include "engine/ui/Graphic.h"

namespace quell {

engine::Graphic* UIColorMaker::graphic() {
    // Needs no Awake, and the search is repeated on each call while no graphic has been found.
    if (!mGraphic) mGraphic = engine::Ref<engine::Graphic>(GetComponent<engine::Graphic>());
    return mGraphic.get();
}

void UIColorMaker::OnNormal() {
    OnChange(NormalColor);
}

void UIColorMaker::OnDisabled() {
    OnChange(DisabledColor);
}

void UIColorMaker::OnChange(engine::Color color) {
    if (engine::Graphic* g = graphic()) g->SetColor(color);
}

}  // namespace quell
