#include "core/events/loom/EventManager.h"

namespace quell::LoomFramework {

EventCollector& EventManager::Collector() {
    static EventCollector mEventCollector;
    return mEventCollector;
}

}  // namespace quell::LoomFramework
