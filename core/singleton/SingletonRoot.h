#pragma once

#include "core/singleton/SceneSingleton.h"

namespace quell {

// Parent of every other SceneSingleton's object; its own object stays at the top level.
class SingletonRoot : public SceneSingleton<SingletonRoot> {};

}  // namespace quell
