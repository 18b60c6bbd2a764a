/*
 * The container image takes highlightColor when the pointer enters with a dragged UIImageDrag that
 * shows a sprite, and normalColor when it leaves or an accepted drop arrives. Only the colour
 * changes here; the sprite is looked up, not assigned.
 */
#include "ui/input/UIImageDrop.h"

#include "engine/scene/GameObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/PointerEventData.h"
#include "ui/input/UIImageDrag.h"

namespace quell {

// Takes the image's present colour as the one to restore, replacing any normalColor set before;
// without an image that value stays.
void UIImageDrop::OnEnable() {
    if (engine::Image* image = containerImage.get()) normalColor = image->color();
}

void UIImageDrop::OnDrop(engine::PointerEventData& event) {
    if (CanDrop && !CanDrop(event)) return;
    if (engine::Image* image = containerImage.get()) image->SetColor(normalColor);
}

void UIImageDrop::OnPointerEnter(engine::PointerEventData& event) {
    engine::Image* image = containerImage.get();
    if (image && GetDropSprite(event)) image->SetColor(highlightColor);
}

void UIImageDrop::OnPointerExit(engine::PointerEventData& /*event*/) {
    if (engine::Image* image = containerImage.get()) image->SetColor(normalColor);
}

std::shared_ptr<const engine::Sprite> UIImageDrop::GetDropSprite(engine::PointerEventData& event) const {
    engine::GameObject* dragged = event.pointerDrag.get();
    if (!dragged || !dragged->GetComponent<UIImageDrag>()) return nullptr;
    auto* image = dragged->GetComponent<engine::Image>();
    return image ? image->sprite() : nullptr;
}

}  // namespace quell
