#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/object/Object.h"
#include "engine/object/Ref.h"
#include "engine/scene/Component.h"

namespace engine {

class Transform;
class RectTransform;
class Scene;

// A node of the scene tree. It owns its components (the first is always its Transform) and its
// children. A tree that is not attached to a scene runs no lifecycle: templates are built that way
// and come alive when attached under an active parent.
class GameObject : public Object {
public:
    explicit GameObject(std::string name = "GameObject", bool withRectTransform = false);
    ~GameObject() override;

    static std::unique_ptr<GameObject> Create(std::string name, bool withRectTransform = false) {
        return std::make_unique<GameObject>(std::move(name), withRectTransform);
    }

    Transform& transform() const { return *transform_; }
    RectTransform* rectTransform() const;  // null for a plain transform
    // Swaps the plain Transform for a RectTransform (keeps local position, rotation and scale).
    RectTransform& EnsureRectTransform();

    bool activeSelf() const { return activeSelf_; }
    bool activeInHierarchy() const { return activeInHierarchy_; }
    void SetActive(bool active);

    int layer() const { return layer_; }
    void SetLayer(int layer) { layer_ = layer; }
    const std::string& tag() const { return tag_; }
    void SetTag(std::string tag) { tag_ = std::move(tag); }
    bool dontDestroyOnLoad() const { return dontDestroyOnLoad_; }
    void SetDontDestroyOnLoad(bool keep) { dontDestroyOnLoad_ = keep; }

    // --- hierarchy
    GameObject* parent() const { return parent_; }
    Scene* scene() const { return scene_; }
    bool isAttached() const { return scene_ != nullptr; }
    const std::vector<std::unique_ptr<GameObject>>& children() const { return children_; }
    int childCount() const { return static_cast<int>(children_.size()); }
    GameObject* GetChild(int index) const;
    int siblingIndex() const;
    void SetSiblingIndex(int index);
    bool IsDescendantOf(const GameObject* ancestor) const;  // true for itself too

    // Takes ownership of `child` and puts it under this object (at `index`, or last).
    GameObject* AddChild(std::unique_ptr<GameObject> child, bool worldPositionStays = false, int index = -1);
    // Moves this object under `newParent` (null: a root of its scene). Refused, with a log line, for
    // a parent inside this object's own subtree or an object that is not owned by a parent or scene.
    bool SetParent(GameObject* newParent, bool worldPositionStays = true);
    // Gives up ownership of a direct child (its lifecycle stops as if destroyed: OnDisable, not OnDestroy).
    std::unique_ptr<GameObject> DetachChild(GameObject* child);

    // A direct child by name, or a descendant by "a/b/c" path.
    GameObject* FindChild(std::string_view name, bool includeInactive = true) const;
    GameObject* Find(std::string_view path, bool includeInactive = true) const;
    std::string Path() const;  // "root/child/grandchild"

    // --- components
    template <class T, class... Args>
    T* AddComponent(Args&&... args) {
        auto c = std::make_unique<T>(std::forward<Args>(args)...);
        T* raw = c.get();
        AttachComponent(std::move(c));
        return raw;
    }
    Component* AttachComponent(std::unique_ptr<Component> component);
    Component* AddComponentByName(const std::string& typeName);  // through the type registry; null if unknown
    const std::vector<std::unique_ptr<Component>>& components() const { return components_; }

    template <class T>
    T* GetComponent() const {
        for (auto& c : components_)
            if (auto* t = dynamic_cast<T*>(c.get()); t && c->IsAlive()) return t;
        return nullptr;
    }
    template <class T>
    std::vector<T*> GetComponents() const {
        std::vector<T*> out;
        for (auto& c : components_)
            if (auto* t = dynamic_cast<T*>(c.get())) out.push_back(t);
        return out;
    }
    template <class T>
    T* GetComponentInChildren(bool includeInactive = false) const {
        if (!includeInactive && !activeInHierarchy_ && isAttached()) return nullptr;
        if (T* t = GetComponent<T>()) return t;
        for (auto& child : children_)
            if (includeInactive || child->activeSelf_)
                if (T* t = child->GetComponentInChildren<T>(includeInactive)) return t;
        return nullptr;
    }
    template <class T>
    std::vector<T*> GetComponentsInChildren(bool includeInactive = false) const {
        std::vector<T*> out;
        CollectInChildren<T>(out, includeInactive);
        return out;
    }
    template <class T>
    T* GetComponentInParent(bool includeInactive = false) const {
        for (const GameObject* g = this; g; g = g->parent_)
            if (includeInactive || g->activeInHierarchy_ || !isAttached())
                if (T* t = g->GetComponent<T>()) return t;
        return nullptr;
    }

private:
    friend class Scene;
    friend class Component;

    template <class T>
    void CollectInChildren(std::vector<T*>& out, bool includeInactive) const {
        if (!includeInactive && !activeSelf_) return;
        for (auto& c : components_)
            if (auto* t = dynamic_cast<T*>(c.get())) out.push_back(t);
        for (auto& child : children_) child->CollectInChildren<T>(out, includeInactive);
    }

    void SetSceneRecursive(Scene* scene);
    void UpdateActiveInHierarchy(bool parentActive);
    void ActivateComponents();
    void DeactivateComponents();
    void NotifyParentChanged();
    void NotifyChildrenChanged();
    std::unique_ptr<GameObject> Release(GameObject* child);
    void RemoveComponent(Component* component);
    void Insert(std::unique_ptr<GameObject> child, int index);

    Transform* transform_ = nullptr;
    RectTransform* rectTransform_ = nullptr;  // transform_ when it is one: asked for very often
    std::vector<std::unique_ptr<Component>> components_;
    std::vector<std::unique_ptr<GameObject>> children_;
    GameObject* parent_ = nullptr;
    Scene* scene_ = nullptr;
    bool activeSelf_ = true;
    bool activeInHierarchy_ = false;
    bool dontDestroyOnLoad_ = false;
    bool destroyPending_ = false;
    int layer_ = 0;
    std::string tag_ = "Untagged";
};

template <class T>
T* Component::GetComponent() const {
    return owner_->GetComponent<T>();
}

}  // namespace engine
