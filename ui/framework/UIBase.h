#pragma once

#include <any>
#include <cstdint>
#include <memory>
#include <string>
#include <type_traits>
#include <typeindex>
#include <unordered_map>
#include <utility>

#include "core/pool/LambdaObject.h"
#include "core/pool/LambdaObjectPool.h"
#include "engine/scene/Component.h"
#include "engine/ui/UiEvent.h"

namespace quell {

// A component with a property bag. The bag also keeps the pooled callback holders that bind
// controls to handlers by key, so rebinding a control reuses its holder instead of allocating.
class UIBase : public engine::Component {
public:
    // What the bag keeps for a keyed listener: the holder, the event's listener id, and a switch
    // the bound call checks, so a holder given back to its pool is never called from an event that
    // still exists.
    struct PooledListener {
        ILambdaObject* holder = nullptr;
        std::type_index kind = typeid(void);
        std::uint64_t listenerId = 0;
        std::shared_ptr<bool> bound;
    };

    std::unordered_map<std::string, std::any> mProperty;

    // The stored value, or an empty one for a missing key.
    std::any Get(const std::string& key) const;
    // Stores, replacing; an empty value keeps the key.
    void Set(const std::string& key, std::any value);
    void RemoveObject(const std::string& key);
    // The value under `key`, made with T's default constructor when the key holds nothing. A value
    // of another type throws std::bad_any_cast.
    template <class T>
    T& GetObject(const std::string& key) {
        std::any& slot = mProperty[key];
        if (!slot.has_value()) slot.emplace<T>();
        if (T* value = std::any_cast<T>(&slot)) return *value;
        throw std::bad_any_cast();
    }

    // Binds `event` to a pooled LambdaObject<Ts...> under `key` and returns it for the caller to
    // give its action and values. The event's listeners are replaced by the holder's Execute (with
    // the event's argument as the first value for one-argument events). A key that already holds
    // something returns it unchanged (null when it is no holder of this kind) and the event is
    // left alone.
    template <class... Ts, class... EventArgs>
    LambdaObject<Ts...>* AddListener(const std::string& key, engine::UiEvent<EventArgs...>& event);
    // Unbinds and gives back the holder of this kind under `key`; the key then holds nothing.
    template <class... Ts, class... EventArgs>
    void RemoveListener(const std::string& key, engine::UiEvent<EventArgs...>& event);

    // Gives every pooled holder in the bag back, then empties it.
    void OnDestroy() override;

private:
    template <class Holder, class... EventArgs>
    static auto Forwarder(Holder* holder, std::shared_ptr<bool> bound);
};

namespace detail {
// An event's argument as a holder's first value: listener events pass a reference, holders keep a
// pointer.
template <class T, class A>
T HolderValue(A&& arg) {
    if constexpr (std::is_pointer_v<T> && std::is_lvalue_reference_v<A&&>)
        return &arg;
    else
        return T(std::forward<A>(arg));
}
}  // namespace detail

template <class Holder, class... EventArgs>
auto UIBase::Forwarder(Holder* holder, std::shared_ptr<bool> bound) {
    static_assert(sizeof...(EventArgs) <= 1, "keyed listeners bind events of at most one argument");
    if constexpr (sizeof...(EventArgs) == 0) {
        return [holder, bound] {
            if (*bound) holder->Execute();
        };
    } else {
        return [holder, bound](EventArgs... arg) {
            if (!*bound) return;
            using First = std::remove_cvref_t<decltype(holder->t0)>;
            holder->Execute(detail::HolderValue<First>(std::forward<EventArgs>(arg))...);
        };
    }
}

template <class... Ts, class... EventArgs>
LambdaObject<Ts...>* UIBase::AddListener(const std::string& key, engine::UiEvent<EventArgs...>& event) {
    using Holder = LambdaObject<Ts...>;
    if (auto it = mProperty.find(key); it != mProperty.end() && it->second.has_value()) {
        const auto* existing = std::any_cast<PooledListener>(&it->second);
        return existing && existing->kind == typeid(Holder) ? static_cast<Holder*>(existing->holder)
                                                            : nullptr;
    }
    Holder* holder = LambdaObjectPool<Holder>::Instance().Get();
    auto bound = std::make_shared<bool>(true);
    event.RemoveAllListeners();
    const auto id = event.AddListener(Forwarder<Holder, EventArgs...>(holder, bound));
    mProperty[key] = PooledListener{holder, typeid(Holder), id, std::move(bound)};
    return holder;
}

template <class... Ts, class... EventArgs>
void UIBase::RemoveListener(const std::string& key, engine::UiEvent<EventArgs...>& event) {
    using Holder = LambdaObject<Ts...>;
    auto it = mProperty.find(key);
    if (it == mProperty.end()) return;
    auto* entry = std::any_cast<PooledListener>(&it->second);
    if (!entry || entry->kind != typeid(Holder)) return;
    event.RemoveListener(entry->listenerId);
    *entry->bound = false;
    LambdaObjectPool<Holder>::Instance().Release(static_cast<Holder*>(entry->holder));
    it->second.reset();
}

}  // namespace quell
