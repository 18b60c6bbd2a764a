#pragma once

#include <glm/vec2.hpp>

namespace engine {

class Camera;

// A component that can refuse raycasts at some points of its object and the objects below it (a
// guide mask punching a hole, a picture hit only where it is opaque). `camera` is the one the
// canvas is seen through; null for an overlay canvas.
class ICanvasRaycastFilter {
public:
    virtual ~ICanvasRaycastFilter() = default;
    virtual bool IsRaycastLocationValid(glm::vec2 screenPoint, const Camera* camera) const = 0;
};

}  // namespace engine
