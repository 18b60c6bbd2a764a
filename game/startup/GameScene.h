#pragma once

namespace engine {
class Application;
}

namespace quell {

class GameMain;

// Builds the game's first scene into the application: the object "GameMain" with the main
// component, its child "UIRoot" (the UI's root canvas, with the UI camera below it), the object
// "EventSystem" with the game's input module, and the scheduler of delayed calls; the engine's,
// the page framework's and the pages' types are registered first. The main component starts in
// the next frame, where the page manager builds its roots and layers under "UIRoot".
GameMain* BuildGameScene(engine::Application& app);

}  // namespace quell
