#pragma once

#include <array>

#include <glm/vec2.hpp>

#include "engine/scene/Rect.h"
#include "engine/scene/Transform.h"

namespace engine {

class Camera;

// A transform laid out in its parent's rectangle: anchors (fractions of the parent rect), a pivot
// (fraction of its own rect), the pivot's offset from the anchors, and the size beyond the anchors.
class RectTransform : public Transform {
public:
    enum class Axis { Horizontal = 0, Vertical = 1 };

    glm::vec2 anchorMin() const { return anchorMin_; }
    void SetAnchorMin(glm::vec2 v) { Assign(anchorMin_, v); }
    glm::vec2 anchorMax() const { return anchorMax_; }
    void SetAnchorMax(glm::vec2 v) { Assign(anchorMax_, v); }
    glm::vec2 pivot() const { return pivot_; }
    void SetPivot(glm::vec2 v) { Assign(pivot_, v); }
    glm::vec2 anchoredPosition() const { return anchoredPosition_; }
    void SetAnchoredPosition(glm::vec2 v) { Assign(anchoredPosition_, v); }
    glm::vec3 anchoredPosition3D() const { return {anchoredPosition_, z_}; }
    void SetAnchoredPosition3D(glm::vec3 v) {
        Assign(anchoredPosition_, glm::vec2(v.x, v.y));
        Assign(z_, v.z);
    }
    glm::vec2 sizeDelta() const { return sizeDelta_; }
    void SetSizeDelta(glm::vec2 v) { Assign(sizeDelta_, v); }

    // Edges relative to the anchors, as layout code sets them.
    glm::vec2 offsetMin() const;
    void SetOffsetMin(glm::vec2 v);
    glm::vec2 offsetMax() const;
    void SetOffsetMax(glm::vec2 v);
    void SetSizeWithCurrentAnchors(Axis axis, float size);

    // The rectangle in local space (its position is -pivot * size).
    Rect rect() const;
    glm::vec2 size() const { return rect().size(); }

    glm::vec3 localPosition() const override;
    void SetLocalPosition(glm::vec3 p) override;

    // Corners in world space: bottom-left, top-left, top-right, bottom-right.
    std::array<glm::vec3, 4> GetWorldCorners() const;
    std::array<glm::vec3, 4> GetLocalCorners() const;

    // The screen point (origin bottom-left) seen through `camera` (null: screen = world, as an
    // overlay canvas) onto this rect's plane, in local coordinates. False when the ray misses it.
    bool ScreenPointToLocalPoint(glm::vec2 screenPoint, const Camera* camera, glm::vec2& local) const;
    bool ContainsScreenPoint(glm::vec2 screenPoint, const Camera* camera) const;

private:
    Rect ParentRect() const;
    glm::vec2 AnchorReference(const Rect& parentRect) const;

    glm::vec2 anchorMin_{0.5f, 0.5f};
    glm::vec2 anchorMax_{0.5f, 0.5f};
    glm::vec2 pivot_{0.5f, 0.5f};
    glm::vec2 anchoredPosition_{0.0f};
    glm::vec2 sizeDelta_{100.0f, 100.0f};
    float z_ = 0.0f;
    mutable Rect rect_;
    mutable std::uint64_t rectAt_ = 0;  // changeCount() when rect_ was worked out
};

}  // namespace engine
