/*
 * Builds the view and projection matrices, left-handed with depth from 0 to 1, and converts points
 * between world, viewport and screen space. The point conversions do not use the projection
 * matrix: they scale by half the view's size at the point's depth, which keeps z a plain distance
 * in both directions. Screen conversions pass through viewport space and read the current Screen
 * size, so their results change with it.
 */
#include "engine/scene/Camera.h"

#include <cmath>

#include <glm/gtc/matrix_transform.hpp>
#include <glm/gtx/quaternion.hpp>

#include "engine/object/TypeRegistry.h"
#include "engine/scene/Screen.h"
#include "engine/scene/Transform.h"

namespace engine {

Rect Camera::pixelRect() const {
    auto w = static_cast<float>(Screen::width), h = static_cast<float>(Screen::height);
    return {viewport.x * w, viewport.y * h, viewport.width * w, viewport.height * h};
}

float Camera::aspect() const {
    Rect r = pixelRect();
    // An area without height gives 1 instead of a division by zero.
    return r.height > 0 ? r.width / r.height : 1.0f;
}

glm::mat4 Camera::viewMatrix() const {
    // Scale is left out on purpose of the product, so a scaled parent does not stretch the view.
    glm::mat4 camera =
        glm::translate(glm::mat4(1.0f), transform().position()) * glm::mat4_cast(transform().rotation());
    return glm::inverse(camera);
}

glm::mat4 Camera::projectionMatrix() const {
    if (orthographic) {
        float h = orthographicSize, w = h * aspect();
        return glm::orthoLH_ZO(-w, w, -h, h, nearClipPlane, farClipPlane);
    }
    return glm::perspectiveLH_ZO(glm::radians(fieldOfView), aspect(), nearClipPlane, farClipPlane);
}

glm::vec3 Camera::WorldToViewportPoint(glm::vec3 world) const {
    glm::vec3 v = glm::vec3(viewMatrix() * glm::vec4(world, 1.0f));
    // The perspective view widens with depth: at 60 degrees and z = 10 half the height is tan(30)
    // * 10, about 5.77, so a view-space y of 5.77 lands on 1. Behind the camera z is negative and
    // x and y come out mirrored, so callers need to check its sign.
    float halfH = orthographic ? orthographicSize : std::tan(glm::radians(fieldOfView) * 0.5f) * v.z;
    float halfW = halfH * aspect();
    // In the camera's own plane a perspective view has no size; the centre stands in for a
    // division by zero.
    if (halfH == 0.0f || halfW == 0.0f) return {0.5f, 0.5f, v.z};
    return {v.x / halfW * 0.5f + 0.5f, v.y / halfH * 0.5f + 0.5f, v.z};
}

glm::vec3 Camera::ViewportToWorldPoint(glm::vec3 vp) const {
    float halfH = orthographic ? orthographicSize : std::tan(glm::radians(fieldOfView) * 0.5f) * vp.z;
    float halfW = halfH * aspect();
    // Undoes WorldToViewportPoint for the same depth. With z = 0 a perspective camera yields its
    // own position for every input.
    glm::vec3 view{(vp.x - 0.5f) * 2.0f * halfW, (vp.y - 0.5f) * 2.0f * halfH, vp.z};
    return glm::vec3(glm::inverse(viewMatrix()) * glm::vec4(view, 1.0f));
}

glm::vec3 Camera::ScreenToViewportPoint(glm::vec3 screen) const {
    Rect r = pixelRect();
    return {r.width > 0 ? (screen.x - r.x) / r.width : 0.0f,
            r.height > 0 ? (screen.y - r.y) / r.height : 0.0f, screen.z};
}

glm::vec3 Camera::ViewportToScreenPoint(glm::vec3 vp) const {
    Rect r = pixelRect();
    return {r.x + vp.x * r.width, r.y + vp.y * r.height, vp.z};
}

glm::vec3 Camera::WorldToScreenPoint(glm::vec3 world) const {
    return ViewportToScreenPoint(WorldToViewportPoint(world));
}

glm::vec3 Camera::ScreenToWorldPoint(glm::vec3 screen) const {
    return ViewportToWorldPoint(ScreenToViewportPoint(screen));
}

Ray Camera::ScreenPointToRay(glm::vec2 screen) const {
    Ray ray;
    glm::vec3 forward = transform().TransformDirection({0, 0, 1});
    // Orthographic rays run parallel and start on the near plane below the pixel. Perspective rays
    // all start at the camera and aim through the point one unit ahead.
    if (orthographic) {
        ray.origin = ScreenToWorldPoint({screen, nearClipPlane});
        ray.direction = forward;
    } else {
        ray.origin = transform().position();
        ray.direction = glm::normalize(ScreenToWorldPoint({screen, 1.0f}) - ray.origin);
    }
    return ray;
}

void Camera::Register() {
    TypeRegistry::Instance()
        .Register<Camera>("Camera")
        .Factory()
        .Field("orthographic", &Camera::orthographic)
        .Field("orthographicSize", &Camera::orthographicSize)
        .Field("fieldOfView", &Camera::fieldOfView)
        .Field("nearClipPlane", &Camera::nearClipPlane)
        .Field("farClipPlane", &Camera::farClipPlane)
        .Field("cullingMask", &Camera::cullingMask)
        .Field("depth", &Camera::depth);
}

}  // namespace engine
