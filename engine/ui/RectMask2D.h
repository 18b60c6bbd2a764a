#pragma once

#include "engine/ui/UIBehaviour.h"

namespace engine {

// Clips its object and everything below to its rect (the screen-aligned box around it).
class RectMask2D : public UIBehaviour {
public:
    RectMask2D() : UIBehaviour(kClipper) {}
};

}  // namespace engine
