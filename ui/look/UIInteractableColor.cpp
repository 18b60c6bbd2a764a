/*
 * Passes one flag to the selectable found in Awake and turns it into an alpha for the listed
 * graphics.
 */
#include "ui/look/UIInteractableColor.h"

#include "engine/ui/Graphic.h"
#include "engine/ui/Selectable.h"

namespace quell {

void UIInteractableColor::Awake() {
    _selectable = engine::Ref<engine::Selectable>(GetComponent<engine::Selectable>());
}

void UIInteractableColor::SetIneractable(bool interactable) {
    // The graphics below are faded even when the object has no selectable.
    if (engine::Selectable* control = _selectable.get()) control->SetInteractable(interactable);
    const float alpha = interactable ? EnableColorC : DisableColorC;
    for (const auto& ref : GraphicArr) {
        engine::Graphic* graphic = ref.get();
        if (!graphic) continue;
        engine::Color c = graphic->color();
        c.a = alpha;
        graphic->SetColor(c);
    }
}

}  // namespace quell
