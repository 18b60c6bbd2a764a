#pragma once

#include <string_view>
#include <type_traits>

#include "engine/object/Ref.h"
#include "engine/scene/Component.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/RectTransform.h"
#include "ui/framework/UIMono.h"

namespace quell {

// The node a key's bound object stands on: a template may bind the node itself or any component
// on it.
inline engine::GameObject* BoundNode(engine::Object* bound) {
    if (auto* node = dynamic_cast<engine::GameObject*>(bound)) return node;
    if (auto* component = dynamic_cast<engine::Component*>(bound)) return &component->gameObject();
    return nullptr;
}

// Fills `field` from the key of the same name: the node, its rectangle, or the bound component
// itself, else the first of that kind on its node. A missing key leaves the field empty.
template <class T>
void BindView(const UIMono& mono, std::string_view key, engine::Ref<T>& field) {
    engine::Object* bound = mono.GetValueByKey(key);
    T* value = nullptr;
    if constexpr (std::is_same_v<T, engine::GameObject>) {
        value = BoundNode(bound);
    } else if constexpr (std::is_same_v<T, engine::RectTransform>) {
        if (engine::GameObject* node = BoundNode(bound)) value = node->rectTransform();
    } else {
        value = dynamic_cast<T*>(bound);
        if (!value)
            if (engine::GameObject* node = BoundNode(bound)) value = node->GetComponent<T>();
    }
    field = engine::Ref<T>(value);
}

}  // namespace quell
