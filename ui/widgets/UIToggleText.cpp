#include "ui/widgets/UIToggleText.h"

#include "engine/ui/Text.h"

namespace quell {

void UIToggleText::Awake() {
    text = engine::Ref<engine::Text>(GetComponent<engine::Text>());
}

void UIToggleText::OnChange(bool value) {
    if (engine::Text* label = text.get()) label->SetColor(value ? PressedColor : NormalColor);
}

}  // namespace quell
