#pragma once

#include "engine/scene/Component.h"

namespace quell {

// Makes sure the scene has an event system: when it starts in a scene without one, it creates the
// object "EventSystem" with an event system and the standard input module, kept across scene loads.
class UIInputHelper : public engine::Component {
public:
    // An event system already existed when this component started.
    bool isOldEventSystem = false;

    void Start() override;
};

}  // namespace quell
