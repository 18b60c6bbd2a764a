/*
 * Converts between local and world space by combining each transform's position, rotation and
 * scale with those of its parents. World matrices are cached under a change counter shared by all
 * transforms, while world rotation and scale are recomputed up the parent chain on each call.
 * World setters convert into the parent's space and store a local value. Hierarchy calls are
 * passed to the owning GameObject, which holds the real links.
 */
#include "engine/scene/Transform.h"

#include <glm/gtc/matrix_transform.hpp>
#include <glm/gtx/quaternion.hpp>

#include "engine/scene/GameObject.h"

namespace engine {

glm::vec3 Transform::localEulerAngles() const {
    return glm::degrees(glm::eulerAngles(localRotation_));
}

void Transform::SetLocalEulerAngles(glm::vec3 degrees) {
    Assign(localRotation_, glm::quat(glm::radians(degrees)));
}

glm::mat4 Transform::localMatrix() const {
    // Points are scaled first, then rotated, then moved: with scale 2, no rotation and x offset 5,
    // x = 1 becomes 7. The position comes from the virtual localPosition(), so a RectTransform's
    // anchored layout is included.
    glm::mat4 m = glm::translate(glm::mat4(1.0f), localPosition());
    m *= glm::mat4_cast(localRotation_);
    return glm::scale(m, localScale_);
}

glm::mat4 Transform::localToWorldMatrix() const {
    // The counter starts at 1 and worldAt_ at 0, so the first call computes. A change to any
    // transform outdates every cached matrix, which spares tracking which ones depend on it.
    if (worldAt_ == changes_) return world_;
    const Transform* p = parent();
    world_ = p ? p->localToWorldMatrix() * localMatrix() : localMatrix();
    worldAt_ = changes_;
    return world_;
}

glm::mat4 Transform::worldToLocalMatrix() const {
    return glm::inverse(localToWorldMatrix());
}

glm::vec3 Transform::position() const {
    const Transform* p = parent();
    // The local position is expressed in the parent's space, so the parent's matrix maps it to
    // world; a root's local position is already its world position.
    return p ? p->TransformPoint(localPosition()) : localPosition();
}

void Transform::SetPosition(glm::vec3 world) {
    const Transform* p = parent();
    // Goes through the virtual setter, so a RectTransform turns the result into an anchored
    // position.
    SetLocalPosition(p ? p->InverseTransformPoint(world) : world);
}

glm::quat Transform::rotation() const {
    const Transform* p = parent();
    return p ? p->rotation() * localRotation_ : localRotation_;
}

void Transform::SetRotation(glm::quat world) {
    const Transform* p = parent();
    // World rotation is parent times local, so the parent's inverse is applied on the left; the
    // order matters because quaternion products do not commute.
    Assign(localRotation_, p ? glm::inverse(p->rotation()) * world : world);
}

glm::vec3 Transform::eulerAngles() const {
    return glm::degrees(glm::eulerAngles(rotation()));
}

void Transform::SetEulerAngles(glm::vec3 degrees) {
    SetRotation(glm::quat(glm::radians(degrees)));
}

glm::vec3 Transform::lossyScale() const {
    const Transform* p = parent();
    // Multiplies the scales per axis and ignores rotations between levels, so it is only
    // approximate when a rotated child sits under a non-uniformly scaled parent.
    return p ? p->lossyScale() * localScale_ : localScale_;
}

glm::vec3 Transform::TransformPoint(glm::vec3 local) const {
    return glm::vec3(localToWorldMatrix() * glm::vec4(local, 1.0f));
}

glm::vec3 Transform::InverseTransformPoint(glm::vec3 world) const {
    return glm::vec3(worldToLocalMatrix() * glm::vec4(world, 1.0f));
}

glm::vec3 Transform::TransformDirection(glm::vec3 local) const {
    // Uses the rotation alone, so the vector keeps its length whatever the scale.
    return rotation() * local;
}

glm::vec3 Transform::InverseTransformDirection(glm::vec3 world) const {
    return glm::inverse(rotation()) * world;
}

glm::vec3 Transform::TransformVector(glm::vec3 local) const {
    // A w of 0 drops the translation, where TransformPoint uses 1 to keep it.
    return glm::vec3(localToWorldMatrix() * glm::vec4(local, 0.0f));
}

Transform* Transform::parent() const {
    GameObject* p = gameObject().parent();
    // A GameObject's transform stands for it here, and null marks a root.
    return p ? &p->transform() : nullptr;
}

void Transform::SetParent(Transform* parent, bool worldPositionStays) {
    gameObject().SetParent(parent ? &parent->gameObject() : nullptr, worldPositionStays);
}

int Transform::childCount() const {
    return gameObject().childCount();
}

Transform* Transform::GetChild(int index) const {
    GameObject* c = gameObject().GetChild(index);
    return c ? &c->transform() : nullptr;
}

Transform* Transform::Find(const std::string& path) const {
    GameObject* g = gameObject().Find(path);
    return g ? &g->transform() : nullptr;
}

int Transform::GetSiblingIndex() const {
    return gameObject().siblingIndex();
}
void Transform::SetSiblingIndex(int index) {
    gameObject().SetSiblingIndex(index);
}
void Transform::SetAsFirstSibling() {
    gameObject().SetSiblingIndex(0);
}
void Transform::SetAsLastSibling() {
    // An index far beyond any realistic number of siblings stands for the last place.
    gameObject().SetSiblingIndex(1 << 30);
}

bool Transform::IsChildOf(const Transform* other) const {
    return other && gameObject().IsDescendantOf(&other->gameObject());
}

}  // namespace engine
