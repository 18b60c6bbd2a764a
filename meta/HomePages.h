#pragma once

namespace quell {

// Registers the home pages (lobby, settings and the pages around them) under their class names,
// so the page table can open them. Idempotent.
void RegisterHomePages();

}  // namespace quell
