#pragma once

#include <glm/vec3.hpp>

#include "engine/scene/Component.h"

namespace quell {

// Spins a decorative node about its y axis at 100 degrees a second.
class Rotate : public engine::Component {
public:
    static constexpr float kDegreesPerSecond = 100.0f;

    void Start() override;
    void Update() override;

    glm::vec3 angle{0.0f};  // the node's Euler angles, degrees
};

}  // namespace quell
