#pragma once

#include <cstdint>

#include <glm/gtc/quaternion.hpp>
#include <glm/mat4x4.hpp>
#include <glm/vec3.hpp>

#include "engine/scene/Component.h"

namespace engine {

// Position, rotation and scale relative to the parent. Every GameObject has exactly one, first
// among its components. Children are owned by the GameObject; the transform gives the spatial view.
class Transform : public Component {
public:
    virtual glm::vec3 localPosition() const { return localPosition_; }
    virtual void SetLocalPosition(glm::vec3 p) { Assign(localPosition_, p); }
    glm::quat localRotation() const { return localRotation_; }
    void SetLocalRotation(glm::quat q) { Assign(localRotation_, q); }
    glm::vec3 localEulerAngles() const;  // degrees
    void SetLocalEulerAngles(glm::vec3 degrees);
    glm::vec3 localScale() const { return localScale_; }
    void SetLocalScale(glm::vec3 s) { Assign(localScale_, s); }

    glm::mat4 localMatrix() const;
    glm::mat4 localToWorldMatrix() const;
    glm::mat4 worldToLocalMatrix() const;

    glm::vec3 position() const;
    void SetPosition(glm::vec3 world);
    glm::quat rotation() const;
    void SetRotation(glm::quat world);
    glm::vec3 eulerAngles() const;
    void SetEulerAngles(glm::vec3 degrees);
    glm::vec3 lossyScale() const;

    glm::vec3 TransformPoint(glm::vec3 local) const;
    glm::vec3 InverseTransformPoint(glm::vec3 world) const;
    glm::vec3 TransformDirection(glm::vec3 local) const;  // rotation only
    glm::vec3 InverseTransformDirection(glm::vec3 world) const;
    glm::vec3 TransformVector(glm::vec3 local) const;  // rotation and scale

    // Hierarchy, through the owning GameObject.
    Transform* parent() const;
    void SetParent(Transform* parent, bool worldPositionStays = true);
    int childCount() const;
    Transform* GetChild(int index) const;
    Transform* Find(const std::string& path) const;
    int GetSiblingIndex() const;
    void SetSiblingIndex(int index);
    void SetAsFirstSibling();
    void SetAsLastSibling();
    bool IsChildOf(const Transform* other) const;

    // Counts every change of any transform's placement or of the hierarchy. World matrices and
    // rects worked out since the last change are still right, so each is worked out once per
    // change rather than at every call (which walked all the parents).
    static std::uint64_t changeCount() { return changes_; }
    static void NoteChange() { ++changes_; }

protected:
    // Sets a placement field; an unchanged value keeps the cached placements.
    template <class V>
    static void Assign(V& field, const V& value) {
        if (field == value) return;
        field = value;
        ++changes_;
    }

private:
    static inline std::uint64_t changes_ = 1;

    mutable glm::mat4 world_{1.0f};
    mutable std::uint64_t worldAt_ = 0;  // changeCount() when world_ was worked out
    glm::vec3 localPosition_{0.0f};
    glm::quat localRotation_{1.0f, 0.0f, 0.0f, 0.0f};
    glm::vec3 localScale_{1.0f};
};

}  // namespace engine
