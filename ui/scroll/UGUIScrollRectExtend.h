#pragma once

#include <glm/vec2.hpp>

#include "engine/ui/ScrollRect.h"

namespace quell {

// A scroll rect whose own content step can be called from outside, so the scroll rect's
// bookkeeping (bounds, value events) follows a move made by code.
class UGUIScrollRectExtend : public engine::ScrollRect {
public:
    void SetContentAnchoredPositionEx(glm::vec2 position);
};

}  // namespace quell
