#pragma once

namespace quell {

// Registers the board page and its components: the hand, the combo labels, the next-dice button,
// the frame skins and the guide mask with its holes and picture.
void RegisterPanelTypes();

}  // namespace quell
