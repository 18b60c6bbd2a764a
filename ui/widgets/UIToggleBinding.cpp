/*
 * Forwards a toggle's value to operations found by name through the type registry. Start checks
 * the targets, subscribes and sends the present value; after that the control's changes arrive
 * through Notify.
 */
#include "ui/widgets/UIToggleBinding.h"

#include "engine/object/Log.h"
#include "engine/object/TypeRegistry.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Toggle.h"

namespace quell {

void UIToggleBinding::Start() {
    if (!toggle) toggle = engine::Ref<engine::Toggle>(GetComponent<engine::Toggle>());
    engine::Toggle* control = toggle.get();
    if (!control) {
        engine::Log::Error("UIToggleBinding on {}: no toggle to follow", gameObject().name());
        return;
    }
    const engine::TypeRegistry& registry = engine::TypeRegistry::Instance();
    for (const auto& ref : targets) {
        engine::Object* target = ref.get();
        const engine::TypeInfo* type = target ? registry.Of(*target) : nullptr;
        const engine::MethodInfo* found = type ? type->FindMethod(method) : nullptr;
        // Only logs: the target stays in the list and Notify passes over it. An empty reference is
        // reported the same way.
        if (!found || found->params.size() != 1 || found->params[0] != engine::ValueKind::Bool)
            engine::Log::Error("UIToggleBinding on {}: a target has no operation {}(bool)",
                               gameObject().name(), method);
    }
    // Remembers the control actually subscribed to, since the public `toggle` may be pointed
    // elsewhere before OnDestroy removes the listener.
    subscribed_ = toggle;
    subscription_ = control->onValueChanged.AddListener([this](bool value) { Notify(value); });
    Notify(control->isOn());
}

void UIToggleBinding::OnDestroy() {
    if (engine::Toggle* control = subscribed_.get()) control->onValueChanged.RemoveListener(subscription_);
    subscription_ = 0;
}

void UIToggleBinding::Notify(bool value) {
    const engine::TypeRegistry& registry = engine::TypeRegistry::Instance();
    const engine::Value argument(value);
    // A copy: a reaction may change the list by reloading its page.
    const std::vector<engine::Ref<engine::Object>> receivers = targets;
    for (const auto& ref : receivers) {
        engine::Object* target = ref.get();
        const engine::TypeInfo* type = target ? registry.Of(*target) : nullptr;
        const engine::MethodInfo* found = type ? type->FindMethod(method) : nullptr;
        // The same test as in Start, but silent, so a bad target is not logged on each change. It
        // runs again because targets may have changed or gone since.
        if (!found || found->params.size() != 1 || found->params[0] != engine::ValueKind::Bool) continue;
        // Caught per target, so one failed call does not keep the value from the remaining
        // receivers.
        try {
            registry.Invoke(*target, method, std::span<const engine::Value>(&argument, 1));
        } catch (const engine::ReflectionError& e) {
            engine::Log::Error("UIToggleBinding {}: {}", method, e.what());
        }
    }
}

}  // namespace quell
