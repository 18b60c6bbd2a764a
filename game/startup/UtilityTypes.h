#pragma once

namespace quell {

// Registers the decorative motion components (Rotate, RoundAction) for templates. Safe to call
// again.
void RegisterUtilityTypes();

}  // namespace quell
