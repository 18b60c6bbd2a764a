#pragma once

#include <string>

#include "engine/object/Value.h"
#include "engine/scene/GameObject.h"

namespace quell {

// A call by method name to whichever components of an object register that method: the legacy
// finish receivers of the tweens and players. A component without the method is no error.
class UGUIMessage {
public:
    // Each component of the receiver gets the message by engine::TypeRegistry::SendMessage: methods
    // of one parameter get `argument` when it fits, methods without parameters are called without
    // it, and what a receiver throws is logged.
    static void Send(engine::GameObject* receiver, const std::string& method,
                     const engine::Value& argument = {});
};

}  // namespace quell
