#pragma once

#include "engine/object/Ref.h"

namespace engine {
class GameObject;
class RectTransform;
}  // namespace engine

namespace quell {

class UIMono;

// The controls of a template as typed fields. A concrete view overrides InjectMono: it runs the
// base, then fills each field from the binding component's key of the same name; a key missing
// from the template leaves its field empty.
class UIViewBase {
public:
    UIViewBase() = default;
    explicit UIViewBase(UIMono* mono) { UIViewBase::InjectMono(mono); }
    virtual ~UIViewBase() = default;

    UIViewBase(const UIViewBase&) = delete;
    UIViewBase& operator=(const UIViewBase&) = delete;

    engine::Ref<UIMono> uiMono;

    virtual void InjectMono(UIMono* mono);

    // The bound component's object and rectangle, null while nothing is bound.
    engine::GameObject* gameObject() const;
    engine::RectTransform* rectTransform() const;
};

}  // namespace quell
