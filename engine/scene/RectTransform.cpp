/*
 * Turns anchors, pivot, anchored position and size delta into a rectangle and a local position,
 * both measured against the parent's rectangle. rect() climbs the parents through ParentRect and
 * caches its result under the shared change counter; setters store through Assign, which advances
 * that counter, so they need no invalidation of their own. The screen tests cast a ray onto the
 * rectangle's plane and compare in local coordinates.
 */
#include "engine/scene/RectTransform.h"

#include <cmath>

#include "engine/scene/Camera.h"
#include "engine/scene/GameObject.h"

namespace engine {

Rect RectTransform::ParentRect() const {
    const GameObject* p = gameObject().parent();
    if (const RectTransform* rt = p ? p->rectTransform() : nullptr) return rt->rect();
    // Without a parent that has a RectTransform the parent size is zero, so the anchors add
    // nothing and the size is just sizeDelta_.
    return {};
}

glm::vec2 RectTransform::AnchorReference(const Rect& parentRect) const {
    // The reference lies between the anchors at the pivot's fraction: anchors 0.2 and 0.6 with
    // pivot 0.5 give 0.4 of the parent's size, counted from its minimum corner.
    glm::vec2 anchor = anchorMin_ + (anchorMax_ - anchorMin_) * pivot_;
    return parentRect.min() + parentRect.size() * anchor;
}

Rect RectTransform::rect() const {
    if (rectAt_ == changeCount()) return rect_;
    // Anchors 0.25 and 0.75 in a parent 200 wide span 100, so a sizeDelta_ of 10 gives a width of
    // 110.
    glm::vec2 size = ParentRect().size() * (anchorMax_ - anchorMin_) + sizeDelta_;
    rect_ = {-pivot_.x * size.x, -pivot_.y * size.y, size.x, size.y};
    rectAt_ = changeCount();
    return rect_;
}

glm::vec3 RectTransform::localPosition() const {
    return {AnchorReference(ParentRect()) + anchoredPosition_, z_};
}

void RectTransform::SetLocalPosition(glm::vec3 p) {
    // Inverse of localPosition(): subtracting the same anchor reference makes a later read return
    // p.
    Assign(anchoredPosition_, glm::vec2(p) - AnchorReference(ParentRect()));
    Assign(z_, p.z);
}

glm::vec2 RectTransform::offsetMin() const {
    return anchoredPosition_ - sizeDelta_ * pivot_;
}

void RectTransform::SetOffsetMin(glm::vec2 v) {
    // The offset is taken before either field changes. Only the minimum edge moves: with size 100,
    // pivot 0.5 and position 0, moving it from -50 to -40 gives size 90 and position 5, so the
    // maximum edge stays at 50.
    glm::vec2 offset = v - offsetMin();
    Assign(sizeDelta_, sizeDelta_ - offset);
    Assign(anchoredPosition_, anchoredPosition_ + offset * (glm::vec2(1.0f) - pivot_));
}

glm::vec2 RectTransform::offsetMax() const {
    return anchoredPosition_ + sizeDelta_ * (glm::vec2(1.0f) - pivot_);
}

void RectTransform::SetOffsetMax(glm::vec2 v) {
    // Mirror of SetOffsetMin: the size grows by the offset and the pivot point moves by its pivot
    // share, which leaves offsetMin() unchanged.
    glm::vec2 offset = v - offsetMax();
    Assign(sizeDelta_, sizeDelta_ + offset);
    Assign(anchoredPosition_, anchoredPosition_ + offset * pivot_);
}

void RectTransform::SetSizeWithCurrentAnchors(Axis axis, float size) {
    int i = static_cast<int>(axis);
    glm::vec2 delta = sizeDelta_;
    // Solves the size formula in rect() for the delta on one axis; the other axis keeps its value.
    delta[i] = size - ParentRect().size()[i] * (anchorMax_[i] - anchorMin_[i]);
    Assign(sizeDelta_, delta);
}

std::array<glm::vec3, 4> RectTransform::GetLocalCorners() const {
    Rect r = rect();
    return {glm::vec3(r.xMin(), r.yMin(), 0), glm::vec3(r.xMin(), r.yMax(), 0),
            glm::vec3(r.xMax(), r.yMax(), 0), glm::vec3(r.xMax(), r.yMin(), 0)};
}

std::array<glm::vec3, 4> RectTransform::GetWorldCorners() const {
    std::array<glm::vec3, 4> corners = GetLocalCorners();
    glm::mat4 m = localToWorldMatrix();
    for (auto& c : corners) c = glm::vec3(m * glm::vec4(c, 1.0f));
    return corners;
}

bool RectTransform::ScreenPointToLocalPoint(glm::vec2 screenPoint, const Camera* camera,
                                            glm::vec2& local) const {
    Ray ray;
    if (camera) {
        ray = camera->ScreenPointToRay(screenPoint);
    } else {
        // With no camera the ray starts far down the z axis at the screen point and runs along +z,
        // so screen x and y serve directly as world x and y.
        ray.origin = {screenPoint, -1.0e4f};
        ray.direction = {0, 0, 1};
    }
    glm::vec3 normal = TransformDirection({0, 0, 1});
    glm::vec3 planePoint = position();
    float denom = glm::dot(ray.direction, normal);
    // A ray nearly parallel to the plane has no usable hit, and dividing by denom would blow up;
    // local is left unwritten.
    if (std::fabs(denom) < 1e-6f) return false;
    float t = glm::dot(planePoint - ray.origin, normal) / denom;
    glm::vec3 hit = ray.origin + ray.direction * t;
    local = glm::vec2(InverseTransformPoint(hit));
    return true;
}

bool RectTransform::ContainsScreenPoint(glm::vec2 screenPoint, const Camera* camera) const {
    glm::vec2 local;
    if (!ScreenPointToLocalPoint(screenPoint, camera, local)) return false;
    Rect r = rect();
    // All four edges count as inside here, unlike Rect::Contains, which excludes the maximum
    // edges.
    return local.x >= r.xMin() && local.x <= r.xMax() && local.y >= r.yMin() && local.y <= r.yMax();
}

}  // namespace engine
