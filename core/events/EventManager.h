#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <type_traits>
#include <typeindex>
#include <vector>

#include "core/events/Callback.h"
#include "core/events/EventHandler.h"
#include "core/events/EventSignatureError.h"
#include "core/text/TypeName.h"

namespace quell {

// Named events: an event name ("ON_ENTER_GAME") maps to the listeners added to it, which a trigger
// calls at once in the order they were added. The first listener of a name fixes its signature
// (zero to four typed arguments); adding or removing a listener of another signature throws
// EventSignatureError. Listeners may be added and removed while an event is being delivered: a
// delivery runs over the listeners as they were when it began. Main thread only.
//
//   EventManager::AddEventListener("ON_DICE_SKIN_CHANGED", this, &DiceItem::OnSkinChanged);
//   EventManager::TriggerEvent("ON_DICE_SKIN_CHANGED", skinId);
//   EventManager::RemoveEventListener("ON_DICE_SKIN_CHANGED", this, &DiceItem::OnSkinChanged);
class EventManager {
public:
    template <class... Args>
    static void AddEventListener(std::string_view eventID, const EventHandler<Args...>& handler);
    template <class T, class Method>
    static void AddEventListener(std::string_view eventID, T* target, Method method) {
        AddEventListener(eventID, MakeHandler(target, method));
    }
    template <class... P>
    static void AddEventListener(std::string_view eventID, void (*function)(P...)) {
        AddEventListener(eventID, MakeHandler(function));
    }

    // Removes the last occurrence of the handler; a name without listeners is left alone.
    template <class... Args>
    static void RemoveEventListener(std::string_view eventID, const EventHandler<Args...>& handler);
    template <class T, class Method>
    static void RemoveEventListener(std::string_view eventID, T* target, Method method) {
        RemoveEventListener(eventID, MakeHandler(target, method));
    }
    template <class... P>
    static void RemoveEventListener(std::string_view eventID, void (*function)(P...)) {
        RemoveEventListener(eventID, MakeHandler(function));
    }

    // Calls every listener of the name with the arguments. The argument types must be the name's
    // signature (a string literal counts as std::string; spell the types out, as in
    // TriggerEvent<int>(...), where deduction would pick another type); otherwise the error
    // "Event Listener is Null" is logged and nobody is called. A listener's exception ends the
    // delivery and reaches the caller.
    template <class... A>
    static void TriggerEvent(std::string_view eventID, const A&... args);

    static bool HasEventListener(std::string_view eventID);
    static bool HasEventListener(std::string_view eventID, const EventHandler<>& handler);
    template <class T, class Method>
    static bool HasEventListener(std::string_view eventID, T* target, Method method) {
        return HasEventListener(eventID, EventHandler<>(target, method));
    }

    static void ClearListener();

private:
    using Listeners = std::vector<std::shared_ptr<const ListenerBase>>;

    struct Signature {
        std::type_index type;
        std::string shortName;
        std::string fullName;
    };

    template <class T>
    struct EventArgOf {
        using type = std::decay_t<T>;
    };
    template <class T>
    requires std::is_same_v < std::decay_t<T>,
    const char* > || std::is_same_v<std::decay_t<T>, char*> struct EventArgOf<T> {
        using type = std::string;
    };

    template <class... Args>
    static const Signature& SignatureOf();

    template <class... Args>
    static void Dispatch(std::string_view eventID, const std::type_identity_t<Args>&... args);

    static void OnListenerAdding(std::string_view eventID, const Signature& signature);
    static bool OnListenerRemoving(std::string_view eventID, const Signature& signature);
    static void OnListenerRemoved(std::string_view eventID);

    static void Append(std::string_view eventID, std::shared_ptr<const ListenerBase> listener);
    static void RemoveLast(std::string_view eventID, const ListenerKey& key);
    // The listeners a delivery of this signature goes to; empty (after logging) on a mismatch.
    static Listeners Snapshot(std::string_view eventID, const Signature& signature);
    // Drops listeners whose objects are gone, and the name once it has none left.
    static void PruneGone(std::string_view eventID);
};

template <class... Args>
const EventManager::Signature& EventManager::SignatureOf() {
    static const Signature signature = [] {
        std::string full = "quell::Callback";
        if constexpr (sizeof...(Args) > 0) {
            full += '<';
            bool first = true;
            ((full += (first ? "" : ", ") + TypeName<Args>(), first = false), ...);
            full += '>';
        }
        return Signature{std::type_index(typeid(Callback<Args...>)), ShortTypeName(full), full};
    }();
    return signature;
}

template <class... Args>
void EventManager::AddEventListener(std::string_view eventID, const EventHandler<Args...>& handler) {
    static_assert(sizeof...(Args) <= 4, "an event carries at most four arguments");
    OnListenerAdding(eventID, SignatureOf<Args...>());
    Append(eventID, std::make_shared<const EventHandler<Args...>>(handler));
}

template <class... Args>
void EventManager::RemoveEventListener(std::string_view eventID, const EventHandler<Args...>& handler) {
    if (!OnListenerRemoving(eventID, SignatureOf<Args...>())) return;
    RemoveLast(eventID, handler.key());
    OnListenerRemoved(eventID);
}

template <class... A>
void EventManager::TriggerEvent(std::string_view eventID, const A&... args) {
    static_assert(sizeof...(A) <= 4, "an event carries at most four arguments");
    Dispatch<typename EventArgOf<A>::type...>(eventID, args...);
}

template <class... Args>
void EventManager::Dispatch(std::string_view eventID, const std::type_identity_t<Args>&... args) {
    const Listeners listeners = Snapshot(eventID, SignatureOf<Args...>());
    if (listeners.empty()) return;
    bool sawGone = false;
    for (const auto& listener : listeners) {
        if (listener->IsGone()) {
            sawGone = true;
            continue;
        }
        static_cast<const EventHandler<Args...>&>(*listener).Invoke(args...);
    }
    if (sawGone) PruneGone(eventID);
}

}  // namespace quell
