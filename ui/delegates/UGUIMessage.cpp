#include "ui/delegates/UGUIMessage.h"

#include <exception>
#include <span>
#include <vector>

#include "engine/object/Log.h"
#include "engine/object/Ref.h"
#include "engine/object/TypeRegistry.h"

namespace quell {

void UGUIMessage::Send(engine::GameObject* receiver, const std::string& method,
                       const engine::Value& argument) {
    if (!receiver || method.empty()) return;
    const engine::TypeRegistry& registry = engine::TypeRegistry::Instance();
    // A receiver may add or remove components while it handles the message.
    std::vector<engine::Ref<engine::Component>> components;
    for (const auto& c : receiver->components()) components.emplace_back(c.get());
    for (const auto& ref : components) {
        engine::Component* component = ref.get();
        if (!component) continue;
        const engine::TypeInfo* type = registry.Of(*component);
        const engine::MethodInfo* info = type ? type->FindMethod(method) : nullptr;
        if (!info) continue;
        std::span<const engine::Value> args;
        if (info->params.size() == 1 && !argument.IsNone() && argument.Fits(info->params[0]))
            args = std::span<const engine::Value>(&argument, 1);
        else if (!info->params.empty())
            continue;
        try {
            registry.Invoke(*component, method, args);
        } catch (const std::exception& e) {
            engine::Log::Error("{}.{}: {}", type->name(), method, e.what());
        }
    }
}

}  // namespace quell
