/*
 * Tints the text component of its own object by a pressed flag.
 */
#include "ui/look/UITextColor.h"

#include "engine/ui/Text.h"

namespace quell {

void UITextColor::SetPressed(bool pressed) {
    // Replaces a txt set earlier, so the colour goes to this object's text.
    txt = engine::Ref<engine::Text>(GetComponent<engine::Text>());
    if (engine::Text* label = txt.get()) label->SetColor(pressed ? PresswedColor : NormalColor);
}

}  // namespace quell
