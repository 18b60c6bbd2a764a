#pragma once

namespace quell {

// Registers the pages of the challenge rounds and the daily challenges under their class names,
// so the page table can open them. Idempotent.
void RegisterChallengePanelTypes();

}  // namespace quell
