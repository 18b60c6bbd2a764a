#pragma once

namespace quell {

// Registers the shop and offer items with the type registry. Registers the engine's controls first
// when they are not yet. Safe to call again.
void RegisterShopTypes();

}  // namespace quell
