#pragma once

namespace quell {

// Registers the lucky wheel with the type registry. Safe to call again.
void RegisterWheelTypes();

}  // namespace quell
