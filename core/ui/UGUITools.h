#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

#include <glm/vec2.hpp>
#include <glm/vec3.hpp>

#include "core/scene/SceneUtils.h"
#include "core/text/TypeName.h"
#include "core/ui/KeyCode.h"
#include "engine/object/Color.h"
#include "engine/object/Log.h"
#include "engine/object/TypeRegistry.h"
#include "engine/object/Value.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Scene.h"
#include "engine/scene/Transform.h"
#include "engine/ui/UIBehaviour.h"

namespace engine {
class Camera;
class Image;
class RectTransform;
class Sprite;
class Template;
}  // namespace engine

namespace quell {

// The widget toolkit's scene helpers: children and components, look-ups up the hierarchy,
// activation, layers, destruction, calls by method name, small files in the data folder, the
// clipboard, a camera's view and display names. A null object means absent. Main thread only;
// GetSides and GetWorldCorners share one result array.
class UGUITools {
public:
    // ---- children and components
    // An empty object under `parent` (at the top of the scene without one) at the neutral local
    // pose and on the parent's layer. The undo flag has no effect.
    static engine::GameObject* AddChild(engine::GameObject* parent, bool undo = false);
    // A copy of `prefab` under `parent` at the neutral local pose and on the parent's layer.
    static engine::GameObject* AddChild(engine::GameObject* parent, const engine::GameObject& prefab);
    static engine::GameObject* AddChild(engine::GameObject* parent, const engine::Template& prefab);
    // A new child named after T, carrying a new T (UI components get a UI rectangle).
    template <class T>
    static T* AddChild(engine::GameObject* parent, bool undo = false) {
        engine::GameObject* go = AddChild(parent, undo);
        if (!go) return nullptr;
        go->SetName(GetTypeName<T>());
        if constexpr (std::is_base_of_v<engine::UIBehaviour, T>) go->EnsureRectTransform();
        return go->AddComponent<T>();
    }
    // As AddChild<T>, then the size of `go`'s own UI rectangle (not the child's) becomes 100 x 100.
    template <class T>
    static T* AddWidget(engine::GameObject* go) {
        T* widget = AddChild<T>(go);
        SetWidgetSize(go);
        return widget;
    }
    template <class T>
    static T* AddMissingComponent(engine::GameObject* go) {
        return SceneUtils::RequireComponent<T>(go);
    }
    template <class T>
    static T* GetCompoentAddIfNotExist(engine::GameObject* go) {
        return go ? AddMissingComponent<T>(go) : nullptr;
    }
    // The object's image (added when missing) showing `sprite`.
    static engine::Image* AddSprite(engine::GameObject* go, std::shared_ptr<const engine::Sprite> sprite);

    // ---- finding
    // T on the object or its nearest ancestor that has one, active or not.
    template <class T>
    static T* FindInParents(engine::GameObject* go) {
        for (engine::GameObject* g = go; g; g = g->parent())
            if (T* found = g->GetComponent<T>()) return found;
        return nullptr;
    }
    // The engine's search upwards from the transform's object (active objects only).
    template <class T>
    static T* FindInParents(engine::Transform* trans) {
        return trans ? trans->gameObject().GetComponentInParent<T>() : nullptr;
    }
    // Every T on an active object of the running scene.
    template <class T>
    static std::vector<T*> FindActive() {
        std::vector<T*> found;
        if (engine::Scene* scene = engine::Scene::Current()) {
            scene->ForEachObject([&found](engine::GameObject& go) {
                for (T* t : go.GetComponents<T>())
                    if (t->IsAlive()) found.push_back(t);
            });
        }
        return found;
    }
    static engine::GameObject* GetRoot(engine::GameObject* go);
    // Whether `child` is `parent` or below it.
    static bool IsChild(const engine::Transform* parent, const engine::Transform* child);
    // The main camera when it draws the layer, else the first enabled camera that does.
    static engine::Camera* FindCameraForLayer(int layer);

    // ---- activation and layers
    static void SetActive(engine::GameObject* go, bool state, bool compatibilityMode = true);
    // Switches the object on; with `compatibilityMode`, a subtree whose children are all off is
    // switched on down to the first level that has an active child.
    static void Activate(engine::Transform* t, bool compatibilityMode = false);
    static void Deactivate(engine::Transform* t);
    static void SetActiveSelf(engine::GameObject* go, bool state);
    // The direct children only; the object itself is untouched.
    static void SetActiveChildren(engine::GameObject* go, bool state);
    static bool GetActive(const engine::GameObject* go);
    // Enabled, on an object active in the hierarchy.
    static bool GetActive(const engine::Component* mb);
    static void SetLayer(engine::GameObject* go, int layer);
    // Every descendant; the transform's own object keeps its layer.
    static void SetChildLayer(engine::Transform* t, int layer);
    // Every image in the subtree takes its sprite's native size.
    static void MakePixelPerfect(engine::Transform* t);
    // Lays out now each direct child that carries a layout group; `rect` itself is not rebuilt.
    static void ForceRebuildLayoutImmediate(engine::RectTransform* rect);

    // ---- destruction (at the end of the frame)
    // A scene object (or a transform's object) first leaves its parent; a component goes alone.
    static void Destroy(engine::Object* obj);
    // Detaches every child at once, so the count drops although destruction is deferred.
    static void DestroyChildren(engine::Transform* t);
    static void DestroyImmediate(engine::Object* obj);

    // ---- calls by method name (through the type registry; no receiver required; a method without
    // parameters is called without the argument, one of one parameter gets it when it fits)
    static void Broadcast(const std::string& funcName);
    static void Broadcast(const std::string& funcName, const engine::Value& param);
    // The method of that name without arguments, on every component T of the object.
    template <class T>
    static void Execute(engine::GameObject* go, const std::string& funcName) {
        if (!go) return;
        for (T* component : go->GetComponents<T>()) InvokeIfPresent(*component, funcName, nullptr);
    }
    // Execute on the root, then on each child's subtree in order.
    template <class T>
    static void ExecuteAll(engine::GameObject* root, const std::string& funcName) {
        if (!root) return;
        Execute<T>(root, funcName);
        for (int i = 0; i < root->childCount(); ++i) ExecuteAll<T>(root->GetChild(i), funcName);
    }

    // ---- files, clipboard and odds and ends
    static bool fileAccess() { return true; }
    // Writes the file in the data folder; no bytes deletes it. False, logged, when it cannot be made.
    static bool Save(const std::string& fileName, std::optional<std::span<const std::uint8_t>> bytes);
    // The whole file in the data folder, or none when it does not exist.
    static std::optional<std::vector<std::uint8_t>> Load(const std::string& fileName);
    static std::string clipboard();
    static void SetClipboard(const std::string& value);
    // `min` when equal; otherwise uniform from `min` to `max`, both included.
    static int RandomRange(int min, int max);
    static glm::vec2 screenSize();
    static void RegisterUndo(engine::Object*, std::string_view) {}
    static void SetDirty(engine::Object*) {}
    // Premultiplied alpha; an opaque colour is returned as it is.
    static engine::Color ApplyPMA(engine::Color c);
    // Each component to the nearest integer, halves to even.
    static glm::vec3 Round(glm::vec3 v);

    // ---- a camera's view: left, top, right, bottom side centres; corners from bottom-left clockwise
    static std::array<glm::vec3, 4>& GetSides(const engine::Camera& cam);
    static std::array<glm::vec3, 4>& GetSides(const engine::Camera& cam, float depth);
    static std::array<glm::vec3, 4>& GetSides(const engine::Camera& cam, const engine::Transform* relativeTo);
    static std::array<glm::vec3, 4>& GetSides(const engine::Camera& cam, float depth,
                                              const engine::Transform* relativeTo);
    static std::array<glm::vec3, 4>& GetWorldCorners(const engine::Camera& cam);
    static std::array<glm::vec3, 4>& GetWorldCorners(const engine::Camera& cam, float depth);
    static std::array<glm::vec3, 4>& GetWorldCorners(const engine::Camera& cam,
                                                     const engine::Transform* relativeTo);
    static std::array<glm::vec3, 4>& GetWorldCorners(const engine::Camera& cam, float depth,
                                                     const engine::Transform* relativeTo);

    // ---- names for display
    // "Root\Panel\Button"; empty for null.
    static std::string GetHierarchy(const engine::GameObject* obj);
    // "Null" for null; otherwise the run-time type's name without a leading "UI" or engine namespace.
    static std::string GetTypeName(const engine::Object* obj);
    template <class T>
    static std::string GetTypeName() {
        return ShortenTypeName(TypeName<T>());
    }
    // "<null>" for null; otherwise the type's name, then "/" + method when one is given.
    static std::string GetFuncName(const engine::Object* obj, std::string_view method);
    static std::optional<std::string_view> KeyToCaption(KeyCode key);

private:
    static std::string ShortenTypeName(std::string fullName);
    static void SetWidgetSize(engine::GameObject* go);
    // engine::TypeRegistry::SendMessage: the rule every call by name follows.
    static void InvokeIfPresent(engine::Object& target, const std::string& method,
                                const engine::Value* argument);
    static std::array<glm::vec3, 4>& ViewPoints(const engine::Camera& cam, float depth,
                                                const engine::Transform* relativeTo, bool sides);

    static std::array<glm::vec3, 4> mSides;
};

}  // namespace quell
