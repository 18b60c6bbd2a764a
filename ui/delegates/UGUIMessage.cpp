/*
 * Sends a named message to the components an object has at the moment of the call, working from a
 * copied list of references.
 */
#include "ui/delegates/UGUIMessage.h"

#include <vector>

#include "engine/object/Ref.h"
#include "engine/object/TypeRegistry.h"

namespace quell {

void UGUIMessage::Send(engine::GameObject* receiver, const std::string& method,
                       const engine::Value& argument) {
    if (!receiver || method.empty()) return;
    const engine::TypeRegistry& registry = engine::TypeRegistry::Instance();
    // A receiver may add or remove components while it handles the message.
    std::vector<engine::Ref<engine::Component>> components;
    components.reserve(receiver->components().size());
    for (const auto& c : receiver->components()) components.emplace_back(c.get());
    // A component destroyed by an earlier receiver gives null here and is skipped; one added
    // meanwhile does not get this message.
    for (const auto& ref : components)
        if (engine::Component* component = ref.get()) registry.SendMessage(*component, method, &argument);
}

}  // namespace quell
