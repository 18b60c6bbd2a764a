#pragma once

#include "engine/scene/Component.h"

namespace quell {

// Makes sure the scene has an event system: when it starts in a scene without one, it creates one
// with the standard input module (CreateEventSystem).
class UIInputHelper : public engine::Component {
public:
    // An event system already existed when this component started.
    bool isOldEventSystem = false;

    void Start() override;
};

}  // namespace quell
