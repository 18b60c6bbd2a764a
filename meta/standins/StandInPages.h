#pragma once

namespace quell {

// Registers the stand-in pages ("BGPanel") under their class names,
// so the page table can open them. Idempotent.
void RegisterStandInPages();

}  // namespace quell
