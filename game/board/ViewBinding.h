#pragma once

#include "engine/object/Ref.h"
#include "engine/scene/Component.h"
#include "engine/scene/GameObject.h"
#include "ui/framework/UIMono.h"

namespace quell {

// A node-kind key of a template may name the node itself or any component on it.
inline engine::Ref<engine::GameObject> BindViewNode(const UIMono& mono, const char* key) {
    engine::Object* value = mono.GetValueByKey(key);
    if (auto* node = dynamic_cast<engine::GameObject*>(value)) return engine::Ref<engine::GameObject>(node);
    if (auto* component = dynamic_cast<engine::Component*>(value))
        return engine::Ref<engine::GameObject>(&component->gameObject());
    return {};
}

// A component-kind key: the component itself, or the first of that kind on the node it names.
template <class T>
engine::Ref<T> BindViewComponent(const UIMono& mono, const char* key) {
    engine::Object* value = mono.GetValueByKey(key);
    if (auto* found = dynamic_cast<T*>(value)) return engine::Ref<T>(found);
    if (auto* node = dynamic_cast<engine::GameObject*>(value)) return engine::Ref<T>(node->GetComponent<T>());
    if (auto* component = dynamic_cast<engine::Component*>(value))
        return engine::Ref<T>(component->gameObject().GetComponent<T>());
    return {};
}

}  // namespace quell
