/*
 * Remembers a button together with its listener id, so that exactly this handler can be taken off
 * again.
 */
#include "ui/shop/PurchaseButtonHook.h"

#include "engine/ui/Button.h"

namespace quell {

void PurchaseButtonHook::Connect(engine::Button* button, std::function<void()> onPress) {
    Disconnect();
    if (!button) return;
    button_ = engine::Ref<engine::Button>(button);
    id_ = button->onClick.AddListener(std::move(onPress));
}

void PurchaseButtonHook::Disconnect() {
    // If the button is already gone, only the stored state is cleared.
    if (engine::Button* button = button_.get()) button->onClick.RemoveListener(id_);
    button_.Reset();
    id_ = 0;
}

}  // namespace quell
