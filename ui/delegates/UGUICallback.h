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

// A call of no arguments that knows what it calls, so a list can find it again: a free function
// (equal to every callback of that function), a closure (equal only to its own copies), or a
// method of a component that the type registry knows (equal by component and method name).
class UGUICallback {
public:
    UGUICallback() = default;
    UGUICallback(std::nullptr_t) {}
    UGUICallback(void (*function)());
    template <class F>
    requires(std::is_invocable_v<F&> && !std::is_convertible_v<F, void (*)()> &&
             !std::is_same_v<std::decay_t<F>, UGUICallback>) UGUICallback(F closure)
        : call_(std::make_shared<const std::function<void()>>(std::move(closure))) {
        identity_ = call_.get();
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
