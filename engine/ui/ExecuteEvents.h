#pragma once

#include <vector>

#include "engine/object/Ref.h"
#include "engine/scene/Component.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/SafeCall.h"
#include "engine/ui/EventInterfaces.h"
#include "engine/ui/PointerEventData.h"

namespace engine {

// How each handler interface is called. Specialised below for the engine's interfaces; game code
// can add its own handler interfaces the same way.
template <class Handler>
struct EventTraits;

namespace detail {
// Handlers run only while their component is alive, enabled and on an active object.
bool ShouldSendTo(const Component& component);
// The event data as the kind the handler takes; null (and a log line) when it is another kind.
PointerEventData* AsPointerData(BaseEventData& data, const char* what);
AxisEventData* AsAxisData(BaseEventData& data, const char* what);
}  // namespace detail

// Dispatch of one event to scene objects.
class ExecuteEvents {
public:
    // Sends the event to every handler component of `target`. True when it had one.
    template <class Handler>
    static bool Execute(GameObject* target, BaseEventData& data) {
        if (!target || !target->IsAlive()) return false;
        // A handler may add, remove or destroy components: walk a snapshot of weak handles.
        std::vector<Ref<Handler>> handlers;
        for (const auto& c : target->components())
            if (auto* h = dynamic_cast<Handler*>(c.get()); h && detail::ShouldSendTo(*c))
                handlers.push_back(Ref<Handler>::FromInterface(c.get(), h));
        for (const auto& ref : handlers) {
            Handler* h = ref.get();
            if (!h || !detail::ShouldSendTo(*static_cast<Component*>(ref.object()))) continue;
            SafeCall(EventTraits<Handler>::name, [&] { EventTraits<Handler>::Call(*h, data); });
        }
        return !handlers.empty();
    }

    // Sends the event to the nearest object, from `root` upward, that handles it; returns that object.
    template <class Handler>
    static GameObject* ExecuteHierarchy(GameObject* root, BaseEventData& data) {
        std::vector<Ref<GameObject>> chain;
        for (GameObject* g = root; g; g = g->parent()) chain.emplace_back(g);
        for (const auto& ref : chain)
            if (Execute<Handler>(ref.get(), data)) return ref.get();  // null if the handler destroyed it
        return nullptr;
    }

    template <class Handler>
    static bool CanHandleEvent(const GameObject* go) {
        if (!go || !go->IsAlive()) return false;
        for (const auto& c : go->components())
            if (dynamic_cast<Handler*>(c.get()) && detail::ShouldSendTo(*c)) return true;
        return false;
    }

    // The nearest object, from `root` upward, that would handle the event.
    template <class Handler>
    static GameObject* GetEventHandler(GameObject* root) {
        for (GameObject* g = root; g; g = g->parent())
            if (CanHandleEvent<Handler>(g)) return g;
        return nullptr;
    }
};

template <>
struct EventTraits<IPointerEnterHandler> {
    static constexpr const char* name = "OnPointerEnter";
    static void Call(IPointerEnterHandler& h, BaseEventData& d) {
        if (PointerEventData* p = detail::AsPointerData(d, name)) h.OnPointerEnter(*p);
    }
};

template <>
struct EventTraits<IPointerExitHandler> {
    static constexpr const char* name = "OnPointerExit";
    static void Call(IPointerExitHandler& h, BaseEventData& d) {
        if (PointerEventData* p = detail::AsPointerData(d, name)) h.OnPointerExit(*p);
    }
};

template <>
struct EventTraits<IPointerDownHandler> {
    static constexpr const char* name = "OnPointerDown";
    static void Call(IPointerDownHandler& h, BaseEventData& d) {
        if (PointerEventData* p = detail::AsPointerData(d, name)) h.OnPointerDown(*p);
    }
};

template <>
struct EventTraits<IPointerUpHandler> {
    static constexpr const char* name = "OnPointerUp";
    static void Call(IPointerUpHandler& h, BaseEventData& d) {
        if (PointerEventData* p = detail::AsPointerData(d, name)) h.OnPointerUp(*p);
    }
};

template <>
struct EventTraits<IPointerClickHandler> {
    static constexpr const char* name = "OnPointerClick";
    static void Call(IPointerClickHandler& h, BaseEventData& d) {
        if (PointerEventData* p = detail::AsPointerData(d, name)) h.OnPointerClick(*p);
    }
};

template <>
struct EventTraits<IInitializePotentialDragHandler> {
    static constexpr const char* name = "OnInitializePotentialDrag";
    static void Call(IInitializePotentialDragHandler& h, BaseEventData& d) {
        if (PointerEventData* p = detail::AsPointerData(d, name)) h.OnInitializePotentialDrag(*p);
    }
};

template <>
struct EventTraits<IBeginDragHandler> {
    static constexpr const char* name = "OnBeginDrag";
    static void Call(IBeginDragHandler& h, BaseEventData& d) {
        if (PointerEventData* p = detail::AsPointerData(d, name)) h.OnBeginDrag(*p);
    }
};

template <>
struct EventTraits<IDragHandler> {
    static constexpr const char* name = "OnDrag";
    static void Call(IDragHandler& h, BaseEventData& d) {
        if (PointerEventData* p = detail::AsPointerData(d, name)) h.OnDrag(*p);
    }
};

template <>
struct EventTraits<IEndDragHandler> {
    static constexpr const char* name = "OnEndDrag";
    static void Call(IEndDragHandler& h, BaseEventData& d) {
        if (PointerEventData* p = detail::AsPointerData(d, name)) h.OnEndDrag(*p);
    }
};

template <>
struct EventTraits<IDropHandler> {
    static constexpr const char* name = "OnDrop";
    static void Call(IDropHandler& h, BaseEventData& d) {
        if (PointerEventData* p = detail::AsPointerData(d, name)) h.OnDrop(*p);
    }
};

template <>
struct EventTraits<IScrollHandler> {
    static constexpr const char* name = "OnScroll";
    static void Call(IScrollHandler& h, BaseEventData& d) {
        if (PointerEventData* p = detail::AsPointerData(d, name)) h.OnScroll(*p);
    }
};

template <>
struct EventTraits<ISelectHandler> {
    static constexpr const char* name = "OnSelect";
    static void Call(ISelectHandler& h, BaseEventData& d) { h.OnSelect(d); }
};

template <>
struct EventTraits<IDeselectHandler> {
    static constexpr const char* name = "OnDeselect";
    static void Call(IDeselectHandler& h, BaseEventData& d) { h.OnDeselect(d); }
};

template <>
struct EventTraits<IUpdateSelectedHandler> {
    static constexpr const char* name = "OnUpdateSelected";
    static void Call(IUpdateSelectedHandler& h, BaseEventData& d) { h.OnUpdateSelected(d); }
};

template <>
struct EventTraits<ISubmitHandler> {
    static constexpr const char* name = "OnSubmit";
    static void Call(ISubmitHandler& h, BaseEventData& d) { h.OnSubmit(d); }
};

template <>
struct EventTraits<ICancelHandler> {
    static constexpr const char* name = "OnCancel";
    static void Call(ICancelHandler& h, BaseEventData& d) { h.OnCancel(d); }
};

template <>
struct EventTraits<IMoveHandler> {
    static constexpr const char* name = "OnMove";
    static void Call(IMoveHandler& h, BaseEventData& d) {
        if (AxisEventData* a = detail::AsAxisData(d, name)) h.OnMove(*a);
    }
};

}  // namespace engine
