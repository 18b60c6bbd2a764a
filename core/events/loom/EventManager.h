#pragma once

#include "core/events/Subject.h"
#include "core/events/loom/EventCollector.h"

namespace quell::LoomFramework {

// The typed event bus: an event is identified by its class, and subscribers observe the stream of
// that class. Sending a class nobody registered drops the event. Main thread only.
//
//   auto sub = LoomFramework::EventManager::Register<CommonMessagePanel>().Subscribe(show);
//   LoomFramework::EventManager::Send(CommonMessagePanel{...});
class EventManager {
public:
    template <class T>
    static Observable<T>& Register() {
        return Collector().Register<T>();
    }

    template <class T>
    static void Send(const T& event) {
        Collector().Send(event);
    }

private:
    static EventCollector& Collector();
};

}  // namespace quell::LoomFramework
