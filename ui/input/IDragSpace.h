#pragma once

#include <glm/vec2.hpp>

namespace engine {
class Camera;
}

namespace quell {

// What a dragged piece needs of the page framework: the camera the interface is drawn with, and
// the size of the interface root (its height sets how far a piece is lifted above the finger).
class IDragSpace {
public:
    virtual ~IDragSpace() = default;
    // Null: screen points and world points coincide.
    virtual engine::Camera* uiCamera() const = 0;
    virtual glm::vec2 uiRootSize() const = 0;
};

}  // namespace quell
