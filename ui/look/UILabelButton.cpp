/*
 * Fills the button reference from its own object on waking.
 */
#include "ui/look/UILabelButton.h"

#include "engine/ui/Button.h"
#include "engine/ui/Text.h"

namespace quell {

void UILabelButton::Awake() {
    // Replaces a button set earlier; label stays as it was set.
    button = engine::Ref<engine::Button>(GetComponent<engine::Button>());
}

}  // namespace quell
