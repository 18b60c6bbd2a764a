#include "core/events/loom/EventCollector.h"

#include "core/text/TypeName.h"
#include "engine/object/Log.h"

namespace quell::LoomFramework {

IEventDispatcher* EventCollector::Find(std::type_index type) const {
    auto it = mDispatchers.find(type);
    return it == mDispatchers.end() ? nullptr : it->second.get();
}

IEventDispatcher& EventCollector::Add(std::unique_ptr<IEventDispatcher> dispatcher) {
    IEventDispatcher& added = *dispatcher;
    mDispatchers.emplace(added.Iterator(), std::move(dispatcher));
    const int id = added.EventID();
    if (id > 0) {
        auto [it, inserted] = mDispatcherDict.emplace(id, &added);
        // The class still gets its stream; only the id keeps pointing at the first class.
        if (!inserted) {
            engine::Log::Error("event id {} of {} is already taken by {}", id,
                               DemangledName(added.Iterator()), DemangledName(it->second->Iterator()));
        }
    }
    return added;
}

}  // namespace quell::LoomFramework
