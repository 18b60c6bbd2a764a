/*
 * Walks, clears, re-parents and names scene objects, and places short-lived markers. Both child
 * listings share the recursive Walk, and the GameObject overloads forward to the Transform ones.
 * Code that may destroy objects holds them through engine::Ref, which tests false once its object
 * is gone, so a raw pointer is not used after that. Null arguments end a call early, in some cases
 * with a warning.
 */
#include "core/tools/OrvelToolsScene.h"

#include <glm/geometric.hpp>
#include <glm/vec2.hpp>

#include "core/async/AsyncProcessorManager.h"
#include "engine/object/Log.h"

namespace quell {

namespace {

const char* PrimitiveName(OrvelToolsScene::PrimitiveType type) {
    using P = OrvelToolsScene::PrimitiveType;
    switch (type) {
        case P::Sphere:
            return "Sphere";
        case P::Capsule:
            return "Capsule";
        case P::Cylinder:
            return "Cylinder";
        case P::Cube:
            return "Cube";
        case P::Plane:
            return "Plane";
        case P::Quad:
            return "Quad";
    }
    // Covers a number cast to the enum that matches no shape.
    return "Primitive";
}

}  // namespace

void OrvelToolsScene::Walk(engine::Transform* root, const ChildAction& action, bool recursive) {
    for (int i = 0; i < root->childCount(); ++i) {
        engine::Transform* child = root->GetChild(i);
        if (!child) continue;
        // Taken before the action runs, since the raw pointer alone could not show afterwards
        // whether the child still exists.
        engine::Ref<engine::Transform> alive(child);
        action(child);
        // The action may have destroyed the child at once; its subtree is gone with it.
        if (recursive && alive) Walk(child, action, true);
    }
}

void OrvelToolsScene::ForeachAllChildren(engine::Transform* root, const ChildAction& action,
                                         GetAllChildrenType type) {
    if (!root || !action) return;
    // Null roots and empty actions are rejected here once, so Walk can use both unchecked at each
    // level.
    Walk(root, action, type == GetAllChildrenType::All);
}

// The pointers own nothing and hold good only while the children exist. Unlike ForeachAllChildren,
// the default is direct children only.
std::vector<engine::Transform*> OrvelToolsScene::GetAllChildren(engine::Transform* root,
                                                                GetAllChildrenType type) {
    std::vector<engine::Transform*> children;
    if (!root) return children;
    Walk(
        root, [&](engine::Transform* child) { children.push_back(child); }, type == GetAllChildrenType::All);
    return children;
}

void OrvelToolsScene::ClearAllChildren(engine::Transform* root, bool Immediate) {
    if (!root) return;
    if (!Immediate) {
        // Off-scene the engine destroys at once, which would shift the indices under a plain
        // index walk; taking the children first reaches every one either way.
        std::vector<engine::Ref<engine::GameObject>> children;
        for (int i = 0; i < root->childCount(); ++i) children.emplace_back(&root->GetChild(i)->gameObject());
        // The test skips a child that is already gone by the time its turn comes.
        for (auto& child : children)
            if (child) engine::Destroy(child.get());
        return;
    }
    // Takes index 0 each time, because destroying a child moves the next one there.
    while (root->childCount() > 0) {
        engine::GameObject* child = &root->GetChild(0)->gameObject();
        engine::Ref<engine::GameObject> alive(child);
        // The name is read first, as the child may no longer exist after the next call.
        engine::Log::Error("{}", child->name());
        engine::DestroyImmediate(child);
        // A child the engine would not destroy would hold the loop forever.
        if (alive) return;
    }
}

void OrvelToolsScene::ResetTransform(engine::GameObject* go) {
    if (go) ResetTransform(&go->transform());
}

void OrvelToolsScene::ResetTransform(engine::Transform* tran) {
    if (!tran) return;
    tran->SetLocalPosition(glm::vec3(0.0f));
    // The first argument is w, so this is the identity rotation.
    tran->SetLocalRotation(glm::quat(1.0f, 0.0f, 0.0f, 0.0f));
    tran->SetLocalScale(glm::vec3(1.0f));
}

void OrvelToolsScene::AttachToTransform(engine::GameObject* go, engine::GameObject* parent,
                                        bool resetTransform) {
    if (!go || !parent) {
        engine::Log::Warning("AttachToTransform: no object or no parent");
        return;
    }
    // A refused re-parenting leaves the local pose alone, even when a reset was asked for.
    if (!go->SetParent(parent, true)) return;
    // Must follow SetParent: the zero pose is then relative to the new parent and puts the object
    // on it. Reset earlier, the pose would be recalculated to keep the world position.
    if (resetTransform) ResetTransform(go);
}

std::string OrvelToolsScene::GetTransformPath(const engine::Transform* go, char splitChar) {
    if (!go) return {};
    std::string path = go->gameObject().name();
    // Climbs to the root, putting each parent in front: Button, Panel/Button, Root/Panel/Button. A
    // splitChar inside a name is not escaped.
    for (const engine::GameObject* up = go->gameObject().parent(); up; up = up->parent())
        path = up->name() + splitChar + path;
    return path;
}

std::string OrvelToolsScene::GetTransformPath(const engine::GameObject* go, char splitChar) {
    return go ? GetTransformPath(&go->transform(), splitChar) : std::string();
}

engine::GameObject* OrvelToolsScene::SetSign(glm::vec3 pos, PrimitiveType type, bool autoDestroy) {
    engine::Scene* scene = engine::Scene::Current();
    if (!scene) {
        engine::Log::Warning("SetSign: no scene to put the marker in");
        return nullptr;
    }
    engine::GameObject* sign = scene->CreateObject(PrimitiveName(type));
    sign->transform().SetPosition(pos);
    sign->transform().SetLocalScale(glm::vec3(0.1f));
    if (autoDestroy) {
        // The delayed call holds a Ref rather than the raw pointer, because the marker may be
        // destroyed before the call runs. With autoDestroy, callers should not keep the returned
        // pointer beyond this frame.
        engine::Ref<engine::GameObject> marker(sign);
        AsyncProcessorManager::AddFrameProcessor(1, [marker] {
            if (marker) engine::Destroy(marker.get());
        });
    }
    return sign;
}

bool OrvelToolsScene::PointOnMyForword(const engine::Transform* Me, const engine::Transform* Point,
                                       bool onlyXZ) {
    if (!Me || !Point) return false;
    // The offset runs from Point to Me. With Me at the origin facing +z, a Point at z = -5 gives
    // true and one at z = 5 gives false.
    const glm::vec3 offset = Me->position() - Point->position();
    const glm::vec3 forward = Me->TransformDirection(glm::vec3(0.0f, 0.0f, 1.0f));
    if (!onlyXZ) return glm::dot(offset, forward) > 0.0f;
    glm::vec2 flatForward(forward.x, forward.z);
    // Straight up or down has no ground direction; normalising it would give NaN.
    if (glm::dot(flatForward, flatForward) > 0.0f) flatForward = glm::normalize(flatForward);
    // A zero flatForward makes the product 0, so the answer is false, as it is for a Point level
    // with Me.
    return glm::dot(glm::vec2(offset.x, offset.z), flatForward) > 0.0f;
}

}  // namespace quell
