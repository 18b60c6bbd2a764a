#pragma once

#include <cstddef>
#include <functional>
#include <memory>
#include <string>
#include <type_traits>
#include <utility>

#include "engine/object/Ref.h"
#include "engine/scene/Component.h"

namespace quell {

class UGUICallback;

// What a callback can be made from besides a function pointer: any other callable of no arguments.
template <class F>
concept UGUIClosure = std::is_invocable_v<F&> && !std::is_same_v<std::decay_t<F>, UGUICallback> &&
                      !std::is_pointer_v<std::decay_t<F>>;

// A call of no arguments that knows what it calls, so a list can find it again: a free function
// or a closure without captures (equal to every callback of that function), a closure (equal only
// to its own copies), or a method of a component that the type registry knows (equal by
// component and method name).
class UGUICallback {
public:
    UGUICallback() = default;
    UGUICallback(std::nullptr_t) {}
    UGUICallback(void (*function)());
    template <UGUIClosure F>
    UGUICallback(F closure) {
        // Without captures it is a function: the same one compares equal wherever it is made.
        if constexpr (std::is_convertible_v<F, void (*)()>)
            identity_ = reinterpret_cast<const void*>(static_cast<void (*)()>(closure));
        call_ = std::make_shared<const std::function<void()>>(std::move(closure));
        if (!identity_) identity_ = call_.get();
    }

    // The registered method of that name on `owner`, called by name.
    static UGUICallback Method(engine::Component* owner, std::string methodName);

    explicit operator bool() const { return call_ != nullptr || !method_.empty(); }
    bool hasMethod() const { return static_cast<bool>(*this); }
    // The component a method callback belongs to; null for closures and for a destroyed owner.
    engine::Component* owner() const { return owner_.get(); }
    bool isMethod() const { return !method_.empty(); }
    const std::string& methodName() const { return method_; }

    // A method callback whose owner is gone does nothing: its listener has left.
    void operator()() const;
    bool operator==(const UGUICallback& other) const;

private:
    std::shared_ptr<const std::function<void()>> call_;
    const void* identity_ = nullptr;
    engine::Ref<engine::Component> owner_;
    std::string method_;
};

}  // namespace quell
