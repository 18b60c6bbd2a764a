#pragma once

namespace engine {

// Registers the UI drawing components (canvases, groups, masks, graphics, images, texts) with the
// type registry: their factories and the fields templates set. Registers the scene types first.
void RegisterUiDrawingTypes();

}  // namespace engine
