/*
 * Tints the graphic that Awake finds on the same object; without one, SetPressed changes nothing.
 */
#include "ui/look/UIColor.h"

#include "engine/ui/Graphic.h"

namespace quell {

void UIColor::Awake() {
    _graphic = engine::Ref<engine::Graphic>(GetComponent<engine::Graphic>());
}

void UIColor::SetPressed(bool pressed) {
    if (engine::Graphic* graphic = _graphic.get()) graphic->SetColor(pressed ? PresswedColor : NormalColor);
}

}  // namespace quell
