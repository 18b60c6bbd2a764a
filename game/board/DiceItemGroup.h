#pragma once

#include "engine/scene/Component.h"

namespace quell {

// Marks the dice templates; it carries nothing.
class DiceItemGroup : public engine::Component {};

}  // namespace quell
