/*
 * Run-time checks behind ExecuteEvents: whether a component may receive an event, and whether the
 * data is the kind its handler takes.
 */
#include "engine/ui/ExecuteEvents.h"

#include "engine/object/Log.h"

namespace engine::detail {

// Execute asks again just before each call, since an earlier handler may have disabled this
// component.
bool ShouldSendTo(const Component& component) {
    return component.IsAlive() && component.isActiveAndEnabled();
}

PointerEventData* AsPointerData(BaseEventData& data, const char* what) {
    if (auto* p = dynamic_cast<PointerEventData*>(&data)) return p;
    Log::Error("{} needs pointer event data; the event is dropped", what);
    return nullptr;
}

AxisEventData* AsAxisData(BaseEventData& data, const char* what) {
    if (auto* a = dynamic_cast<AxisEventData*>(&data)) return a;
    Log::Error("{} needs axis event data; the event is dropped", what);
    return nullptr;
}

}  // namespace engine::detail
