#pragma once

#include <memory>
#include <typeindex>
#include <unordered_map>

#include "core/events/Subject.h"
#include "core/events/loom/EventDispatcher.h"
#include "core/events/loom/IEventDispatcher.h"

namespace quell::LoomFramework {

// The dispatchers of the typed bus, one per event class, made when the class is first registered.
class EventCollector {
public:
    // Throws std::invalid_argument when the class carries an id another class registered first.
    template <class T>
    Observable<T>& Register() {
        IEventDispatcher* found = Find(typeid(T));
        if (!found) found = &Add(std::make_unique<EventDispatcher<T>>());
        return static_cast<EventDispatcher<T>*>(found)->EventStream();
    }

    // Dropped without notice when nobody registered the class yet.
    template <class T>
    void Send(const T& event) {
        if (IEventDispatcher* found = Find(typeid(T))) static_cast<EventDispatcher<T>*>(found)->Send(event);
    }

private:
    IEventDispatcher* Find(std::type_index type) const;
    IEventDispatcher& Add(std::unique_ptr<IEventDispatcher> dispatcher);

    std::unordered_map<std::type_index, std::unique_ptr<IEventDispatcher>> mDispatchers;
    std::unordered_map<int, IEventDispatcher*> mDispatcherDict;
};

}  // namespace quell::LoomFramework
