#pragma once

namespace engine {
class Scene;
class StandaloneInputModule;
}  // namespace engine

namespace quell {

class CustomInputModule;

// A finger must travel this far, in pixels of the 1080-wide reference screen, before a press
// becomes a drag: a tap on a dice piece wobbles less than that.
inline constexpr float kDragThresholdReferencePixels = 24.0f;

// The scene's top-level object "EventSystem", kept across scene loads: the event system, with the
// drag threshold scaled to the screen, and its input module: CustomInputModule (the game's) or
// engine::StandaloneInputModule (the engine's standard one). Every event system is made here.
template <class Module>
Module* CreateEventSystem(engine::Scene& scene);

// The drag threshold in screen pixels for the current screen size.
int DragThresholdPixels();

}  // namespace quell
