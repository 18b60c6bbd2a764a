#pragma once

#include <glm/vec3.hpp>

#include "engine/scene/Component.h"

namespace quell {

// Scales its object by a toggle's value (an arrow that flips when its section opens).
class UIToggleDir : public engine::Component {
public:
    glm::vec3 UnSelectStatus{1.0f};
    glm::vec3 SelectStatus{1.0f};

    void OnChange(bool value);
};

}  // namespace quell
