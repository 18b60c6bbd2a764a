#pragma once

#include "engine/object/Ref.h"
#include "engine/scene/Component.h"
#include "engine/scene/GameObject.h"

namespace quell {

// Switches a part of a page on or off; a part the template lacks is skipped.
inline void ShowNode(engine::GameObject* node, bool visible) {
    if (node) node->SetActive(visible);
}

inline void ShowNode(engine::Component* part, bool visible) {
    if (part) part->gameObject().SetActive(visible);
}

template <class T>
void ShowNode(const engine::Ref<T>& part, bool visible) {
    ShowNode(part.get(), visible);
}

}  // namespace quell
