#pragma once

namespace quell {

// Registers the sprite animation, the animated values and the sound trigger with the type
// registry: their factories and the fields templates and clips set. Registers the engine's scene
// types first when they are not yet. Safe to call again.
void RegisterWidgetAnimTypes();

}  // namespace quell
