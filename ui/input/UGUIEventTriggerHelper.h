#pragma once

#include "engine/ui/EventTrigger.h"

namespace engine {
class GameObject;
}

namespace quell {

// Adds and removes callbacks of one event kind on an object's event trigger. A callback is known
// by the id AddListener returns, which RemoveListener takes.
class UGUIEventTriggerHelper {
public:
    using Callback = engine::TriggerEvent::Callback;
    using ListenerId = engine::TriggerEvent::ListenerId;

    // Adds the trigger when the object has none, and the entry of that kind when the trigger has
    // none. On a UIEventListener the entry is added but never runs: the listener's own handlers
    // replace the trigger's.
    static ListenerId AddListener(engine::GameObject& go, engine::EventTriggerType eventID,
                                  Callback callback);
    // From the first entry of that kind; nothing happens when there is no trigger or no such entry.
    // The entry stays, even when empty.
    static void RemoveListener(engine::GameObject& go, engine::EventTriggerType eventID, ListenerId id);
};

}  // namespace quell
