#include "core/events/loom/EventCollector.h"

#include <stdexcept>

#include <fmt/core.h>

#include "core/text/TypeName.h"

namespace quell::LoomFramework {

IEventDispatcher* EventCollector::Find(std::type_index type) const {
    auto it = mDispatchers.find(type);
    return it == mDispatchers.end() ? nullptr : it->second.get();
}

IEventDispatcher& EventCollector::Add(std::unique_ptr<IEventDispatcher> dispatcher) {
    IEventDispatcher& added = *dispatcher;
    const int id = added.EventID();
    if (id > 0) {
        // Two classes cannot share an id: the second registration fails and leaves nothing behind.
        if (auto it = mDispatcherDict.find(id); it != mDispatcherDict.end())
            throw std::invalid_argument(fmt::format("event id {} of {} is already taken by {}", id,
                                                    DemangledName(added.Iterator()),
                                                    DemangledName(it->second->Iterator())));
        mDispatcherDict.emplace(id, &added);
    }
    mDispatchers.emplace(added.Iterator(), std::move(dispatcher));
    return added;
}

}  // namespace quell::LoomFramework
