/*
 * Finds a page's controls at the moment they are used and caches none of them. The typed getters
 * share one lookup, while the node getter accepts either a node or a component; a missing binding
 * gives null in each.
 */
#include "meta/panels/StandInPanelView.h"

#include "engine/scene/Component.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "engine/ui/Toggle.h"

namespace quell {

namespace {

template <class T>
T* Lookup(const engine::Ref<UIMono>& mono, std::string_view key) {
    UIMono* binding = mono.get();
    return binding ? binding->GetValueByKey<T>(key) : nullptr;
}

}  // namespace

engine::Button* StandInPanelView::Button(std::string_view key) const {
    return Lookup<engine::Button>(uiMono, key);
}

engine::Text* StandInPanelView::Text(std::string_view key) const {
    return Lookup<engine::Text>(uiMono, key);
}

engine::Toggle* StandInPanelView::Toggle(std::string_view key) const {
    return Lookup<engine::Toggle>(uiMono, key);
}

engine::GameObject* StandInPanelView::Node(std::string_view key) const {
    UIMono* binding = uiMono.get();
    // Fetched without a type because the key may stand for a node or a component. A key bound to a
    // Button fails the first cast, passes the second and yields the node that carries the button.
    engine::Object* value = binding ? binding->GetValueByKey(key) : nullptr;
    if (auto* node = dynamic_cast<engine::GameObject*>(value)) return node;
    if (auto* component = dynamic_cast<engine::Component*>(value)) return &component->gameObject();
    return nullptr;
}

}  // namespace quell
