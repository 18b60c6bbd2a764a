/*
 * Makes callbacks from free functions and from named methods, then runs and compares them; both
 * kinds hold a shared call, so copies run the same one.
 */
#include "ui/delegates/UGUICallback.h"

#include "engine/object/TypeRegistry.h"

namespace quell {

UGUICallback::UGUICallback(void (*function)()) {
    if (!function) return;
    call_ = std::make_shared<const std::function<void()>>(function);
    identity_ = reinterpret_cast<const void*>(function);
}

UGUICallback UGUICallback::Method(engine::Component* owner, std::string methodName) {
    UGUICallback callback;
    if (!owner || methodName.empty()) return callback;
    callback.owner_ = engine::Ref<engine::Component>(owner);
    callback.method_ = std::move(methodName);
    callback.call_ =
        std::make_shared<const std::function<void()>>([owner = callback.owner_, name = callback.method_] {
            // The owner is looked up at each call, so a component destroyed in the meantime turns
            // the call into a no-op.
            if (engine::Component* target = owner.get())
                engine::TypeRegistry::Instance().Invoke(*target, name, {});
        });
    return callback;
}

void UGUICallback::operator()() const {
    if (call_) (*call_)();
}

bool UGUICallback::operator==(const UGUICallback& other) const {
    // A plain callback has an empty method name, so it never equals a method one.
    if (isMethod() || other.isMethod()) return owner_ == other.owner_ && method_ == other.method_;
    return identity_ == other.identity_;
}

}  // namespace quell
