#pragma once

namespace quell {

// Registers the property binding with the type registry: its factory and the fields templates
// set (each end as a component and a property name). Registers the engine's scene types first
// when they are not yet. Safe to call again.
void RegisterDelegateTypes();

}  // namespace quell
