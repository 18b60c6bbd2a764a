#pragma once

#include <functional>
#include <memory>
#include <string_view>
#include <vector>

#include "engine/object/Ref.h"
#include "engine/scene/GameObject.h"

namespace engine {

class Component;
class Camera;

// Owns the root objects, the list of live components the frame loop updates, and the queue of
// deferred destroys. Changes made from inside callbacks are safe: phases walk a snapshot and
// removals only blank their slot until the phase ends.
class Scene {
public:
    Scene();
    ~Scene();

    Scene(const Scene&) = delete;
    Scene& operator=(const Scene&) = delete;

    // The scene the engine is running (the last one constructed and not yet destroyed).
    static Scene* Current();

    GameObject* CreateObject(std::string name, GameObject* parent = nullptr, bool withRectTransform = false);
    GameObject* AddRoot(std::unique_ptr<GameObject> root, int index = -1);
    const std::vector<std::unique_ptr<GameObject>>& roots() const { return roots_; }

    // Deferred to the end of the frame; the object stays in place until then.
    void Destroy(GameObject* object);
    void Destroy(Component* component);
    void DestroyImmediate(GameObject* object);
    void DestroyImmediate(Component* component);
    void FlushDestroys();
    std::size_t pendingDestroyCount() const { return destroyQueue_.size(); }

    // Destroys every root not marked to survive a scene load.
    void UnloadNonPersistent();
    void Clear();

    // Scene-wide look-ups over active objects.
    GameObject* FindActive(std::string_view name) const;
    template <class T>
    T* FindFirst() const {
        for (auto& root : roots_)
            if (T* t = root->GetComponentInChildren<T>(false)) return t;
        return nullptr;
    }
    Camera* mainCamera() const;  // first enabled camera tagged "MainCamera", else the first camera

    // --- driven by the frame loop
    void RunStarts();
    void RunUpdates(const Component* skip);
    void RunLateUpdates(const Component* skip);
    void BroadcastPause(bool paused);
    void BroadcastFocus(bool focused);
    void BroadcastQuit();
    std::size_t liveComponentCount() const;

    // Walks every object depth-first in sibling order (active ones only unless asked).
    void ForEachObject(const std::function<void(GameObject&)>& fn, bool includeInactive = false) const;

private:
    friend class GameObject;
    friend class Component;

    void Register(Component* c);
    void Unregister(Component* c);
    void Compact();
    template <class Fn>
    void ForEachLive(Fn&& fn);
    void DestroyNow(GameObject* object);
    void DestroyNow(Component* component);
    std::unique_ptr<GameObject> ReleaseRoot(GameObject* root);
    void InsertRoot(std::unique_ptr<GameObject> root, int index);
    int RootIndex(const GameObject* root) const;

    std::vector<std::unique_ptr<GameObject>> roots_;
    std::vector<Component*> live_;
    int walking_ = 0;
    bool needsCompact_ = false;
    std::vector<Ref<Object>> destroyQueue_;
    Scene* previous_ = nullptr;
};

// Unity-style shorthands for the current scene (fall back to immediate destroy off-scene).
void Destroy(GameObject* object);
void Destroy(Component* component);
void DestroyImmediate(GameObject* object);

}  // namespace engine
