#pragma once

namespace engine {

// Registers the layout components (groups, size fitter, layout element) and the controls
// (selectable, button, toggle and its group, slider, scrollbar, scroll rect) with the type
// registry: their factories, the fields templates set and the references between them. Registers
// the UI drawing types first.
void RegisterControlTypes();

}  // namespace engine
