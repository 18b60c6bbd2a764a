#pragma once

namespace quell {

// Registers the stand-in pages of the round and the lobby under their class names, so the page
// table can open them. Idempotent.
void RegisterStandInPanelTypes();

}  // namespace quell
