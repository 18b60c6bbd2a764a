#pragma once

namespace quell {

// Registers the page framework's components (UIMono, UIOrder, page animations, extension anchors,
// screen adaptation) and controller classes with the engine's type registry, so templates carry
// the components and the page table names the classes. Idempotent.
void RegisterUIFrameworkTypes();

}  // namespace quell
