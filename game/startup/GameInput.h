#pragma once

#include <glm/vec2.hpp>

namespace quell {

// The pointer as the game reads it.
class GameInput {
public:
    // The engine's pointer position in screen pixels; (0, 0) before the input is set up.
    static glm::vec2 mousePosition();
};

}  // namespace quell
