#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <unordered_set>
#include <vector>

#include <glm/vec3.hpp>

#include "engine/object/Object.h"
#include "engine/object/Ref.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Scene.h"
#include "engine/scene/Transform.h"

namespace quell {

// The scene-object side of the framework's toolbox (beside OrvelTools): walking and clearing
// children, poses and re-parenting, object paths, scene-wide component look-ups, a position marker
// and a facing test. Null objects are ignored (an empty result). Main thread only.
class OrvelToolsScene {
public:
    enum class GetAllChildrenType : std::int32_t { CurLayer = 0, All = 1 };
    // The engine draws no 3D meshes: a marker is an empty object named after its shape.
    enum class PrimitiveType : std::int32_t {
        Sphere = 0,
        Capsule = 1,
        Cylinder = 2,
        Cube = 3,
        Plane = 4,
        Quad = 5
    };

    using ChildAction = std::function<void(engine::Transform*)>;

    // Direct children in index order; with All each child is followed by its whole subtree
    // (depth first, parents before their children). The child count is read anew at every step.
    static void ForeachAllChildren(engine::Transform* root, const ChildAction& action,
                                   GetAllChildrenType type = GetAllChildrenType::All);
    static std::vector<engine::Transform*> GetAllChildren(
        engine::Transform* root, GetAllChildrenType type = GetAllChildrenType::CurLayer);

    // Deferred: every child goes at the end of the frame. Immediate: each child's name goes to the
    // engine's error log before it is destroyed at once.
    static void ClearAllChildren(engine::Transform* root, bool Immediate = false);

    // Local position zero, rotation identity, scale one.
    static void ResetTransform(engine::GameObject* go);
    static void ResetTransform(engine::Transform* tran);
    // Re-parents keeping the world pose, then resets the local pose when asked.
    static void AttachToTransform(engine::GameObject* go, engine::GameObject* parent,
                                  bool resetTransform = true);

    // A plain reference test: an object that was destroyed but is still referred to is not null.
    static bool IsNull(const engine::Object* obj) { return obj == nullptr; }
    template <class T>
    static bool IsNull(const engine::Ref<T>& obj) {
        return obj == engine::Ref<T>();
    }

    // "Root/Panel/Button"; a root is its own name.
    static std::string GetTransformPath(const engine::Transform* go, char splitChar = '/');
    static std::string GetTransformPath(const engine::GameObject* go, char splitChar = '/');

    // Every component of type T on the active objects of the current scene, kept when `predic`
    // holds (all of them without one).
    template <class T>
    static std::unordered_set<T*> GetAllInScene(const std::function<bool(T*)>& predic = nullptr) {
        std::unordered_set<T*> found;
        engine::Scene* scene = engine::Scene::Current();
        if (!scene) return found;
        for (const auto& root : scene->roots()) {
            for (T* component : root->GetComponentsInChildren<T>(false)) {
                if (!predic || predic(component)) found.insert(component);
            }
        }
        return found;
    }

    // A marker of scale 0.1 at a world position in the current scene; with autoDestroy it is
    // destroyed one frame later by the delayed-call scheduler. Null when no scene runs.
    static engine::GameObject* SetSign(glm::vec3 pos, PrimitiveType type = PrimitiveType::Cube,
                                       bool autoDestroy = false);

    // Whether (Me - Point) points along Me's forward; onlyXZ compares on the ground plane with
    // Me's forward normalised there. False for a null transform.
    static bool PointOnMyForword(const engine::Transform* Me, const engine::Transform* Point,
                                 bool onlyXZ = false);

private:
    static void Walk(engine::Transform* root, const ChildAction& action, bool recursive);
};

}  // namespace quell
