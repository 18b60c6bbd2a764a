/*
 * Ties a component's enabled flag to its lifecycle callbacks and to its entry in the scene's list
 * of live components.
 */
#include "engine/scene/Component.h"

#include "engine/scene/SafeCall.h"
#include "engine/scene/Scene.h"
#include "engine/scene/Transform.h"

namespace engine {

Component::Component() = default;

Component::~Component() {
    if (owner_ && owner_->scene_ && sceneSlot_ >= 0) owner_->scene_->Unregister(this);
}

Transform& Component::transform() const {
    return owner_->transform();
}

Scene* Component::scene() const {
    return owner_ ? owner_->scene_ : nullptr;
}

void Component::SetEnabled(bool enabled) {
    if (enabled_ == enabled) return;
    enabled_ = enabled;
    // On an inactive object only the flag changes; the owner reads it when it activates.
    if (!owner_ || !owner_->activeInHierarchy_ || destroying_) return;
    // Awake may destroy this component, so the handle is tested before any member is read again.
    Ref<Component> self(this);
    if (enabled) {
        if (!awoken_) {
            awoken_ = true;
            SafeCall("Awake", [&] { Awake(); });
            if (!self || !enabled_ || !owner_->activeInHierarchy_) return;
        }
        if (!live_) {
            live_ = true;
            // The transform goes live without joining the scene's list.
            if (this != &owner_->transform()) owner_->scene_->Register(this);
            SafeCall("OnEnable", [&] { OnEnable(); });
        }
    } else if (live_) {
        live_ = false;
        if (owner_->scene_) owner_->scene_->Unregister(this);
        SafeCall("OnDisable", [&] { OnDisable(); });
    }
}

}  // namespace engine
