#include "ui/widgets/UIToggleImage.h"

#include "engine/ui/Image.h"

namespace quell {

void UIToggleImage::Awake() {
    text = engine::Ref<engine::Image>(GetComponent<engine::Image>());
}

void UIToggleImage::OnChange(bool value) {
    if (engine::Image* image = text.get()) image->SetColor(value ? PressedColor : NormalColor);
}

}  // namespace quell
