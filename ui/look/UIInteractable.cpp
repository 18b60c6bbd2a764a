/*
 * Gives the graphic found in Awake one of two colours by a flag; the control itself is not
 * touched.
 */
#include "ui/look/UIInteractable.h"

#include "engine/ui/Graphic.h"

namespace quell {

void UIInteractable::Awake() {
    graphic = engine::Ref<engine::Graphic>(GetComponent<engine::Graphic>());
}

void UIInteractable::SetColor(bool interactable) {
    if (engine::Graphic* g = graphic.get()) g->SetColor(interactable ? NormalColor : BanColor);
}

}  // namespace quell
