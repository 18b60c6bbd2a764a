#pragma once

namespace engine {

// Registers the event system's components (EventSystem, StandaloneInputModule, GraphicRaycaster,
// EventTrigger and their bases) with the type registry: factories and the fields templates set.
void RegisterEventSystemTypes();

}  // namespace engine
