#pragma once

namespace engine {
class Scene;
}

namespace quell {

class CustomInputModule;

// A finger must travel this far, in pixels of the 1080-wide reference screen, before a press
// becomes a drag: a tap on a dice piece wobbles less than that.
inline constexpr float kDragThresholdReferencePixels = 24.0f;

// The scene's top-level object "EventSystem": the event system, with the drag threshold scaled to
// the screen, and the game's input module in place of the standard one.
CustomInputModule* CreateGameEventSystem(engine::Scene& scene);

// The drag threshold in screen pixels for the current screen size.
int DragThresholdPixels();

}  // namespace quell
