#pragma once

namespace quell {

// Registers the loading page and the sample pages with the type registry, so the page table can
// name them. Registers the page framework first. Safe to call again.
void RegisterLoadingTypes();

}  // namespace quell
