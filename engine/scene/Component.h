#pragma once

#include <string>

#include "engine/object/Object.h"
#include "engine/object/Ref.h"

namespace engine {

class GameObject;
class Transform;
class Scene;

// A behaviour attached to a GameObject. The owner drives the lifecycle:
// Awake (once, when first active) -> OnEnable -> Start (before its first Update) -> Update/LateUpdate
// -> OnDisable -> OnDestroy. Enable and disable follow the object's active-in-hierarchy state.
class Component : public Object {
public:
    Component();
    ~Component() override;

    GameObject& gameObject() const { return *owner_; }
    Transform& transform() const;
    Scene* scene() const;

    bool enabled() const { return enabled_; }
    void SetEnabled(bool enabled);
    // Enabled and on an object that is active in the hierarchy.
    bool isActiveAndEnabled() const { return live_; }
    bool started() const { return started_; }
    // A UI component (engine::UIBehaviour): lets the draw-order walk sort components without casts.
    bool isUIBehaviour() const { return uiBehaviour_; }

    // Shorthands that ask the owner.
    template <class T>
    T* GetComponent() const;

    // The frame loop calls these; game code overrides the protected hooks.
    virtual void Awake() {}
    virtual void OnEnable() {}
    virtual void Start() {}
    virtual void Update() {}
    virtual void LateUpdate() {}
    virtual void OnDisable() {}
    virtual void OnDestroy() {}
    virtual void OnTransformParentChanged() {}
    virtual void OnTransformChildrenChanged() {}
    virtual void OnApplicationPause(bool /*paused*/) {}
    virtual void OnApplicationFocus(bool /*focused*/) {}
    virtual void OnApplicationQuit() {}

protected:
    bool uiBehaviour_ = false;

private:
    friend class GameObject;
    friend class Scene;

    GameObject* owner_ = nullptr;
    bool enabled_ = true;
    bool awoken_ = false;
    bool live_ = false;  // OnEnable delivered and OnDisable not yet
    bool started_ = false;
    bool destroying_ = false;
    int sceneSlot_ = -1;  // index in the scene's list of live components
};

}  // namespace engine

// GameObject needs the complete Component; the template members above are defined there.
#include "engine/scene/GameObject.h"
