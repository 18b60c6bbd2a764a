#pragma once

#include <glm/mat4x4.hpp>
#include <glm/vec3.hpp>

#include "engine/scene/Component.h"
#include "engine/scene/Rect.h"

namespace engine {

struct Ray {
    glm::vec3 origin{0.0f};
    glm::vec3 direction{0.0f, 0.0f, 1.0f};
};

// Looks along its transform's +z. Screen points are pixels with the origin at the bottom-left;
// the z of a screen or viewport point is the distance in front of the camera.
class Camera : public Component {
public:
    bool orthographic = true;
    float orthographicSize = 5.0f;  // half the view height in world units
    float fieldOfView = 60.0f;      // vertical, degrees
    float nearClipPlane = 0.3f;
    float farClipPlane = 1000.0f;
    Rect viewport{0, 0, 1, 1};  // normalised, of the screen
    int cullingMask = -1;       // layers drawn (bit per layer)
    float depth = 0.0f;

    Rect pixelRect() const;
    float aspect() const;

    glm::mat4 viewMatrix() const;
    glm::mat4 projectionMatrix() const;

    glm::vec3 WorldToScreenPoint(glm::vec3 world) const;
    glm::vec3 ScreenToWorldPoint(glm::vec3 screen) const;
    glm::vec3 WorldToViewportPoint(glm::vec3 world) const;
    glm::vec3 ViewportToWorldPoint(glm::vec3 viewportPoint) const;
    glm::vec3 ScreenToViewportPoint(glm::vec3 screen) const;
    glm::vec3 ViewportToScreenPoint(glm::vec3 viewportPoint) const;
    Ray ScreenPointToRay(glm::vec2 screen) const;
    bool Culls(int layer) const { return (cullingMask & (1 << layer)) == 0; }

    static void Register();
};

}  // namespace engine
