/*
 * Reads the pointer from the engine's default input, fetched anew on each call.
 */
#include "game/startup/GameInput.h"

#include "engine/ui/BaseInputModule.h"
#include "engine/ui/InputSource.h"

namespace quell {

glm::vec2 GameInput::mousePosition() {
    const engine::IInputSource* input = engine::BaseInputModule::defaultInput();
    return input ? input->mousePosition() : glm::vec2(0.0f);
}

}  // namespace quell
