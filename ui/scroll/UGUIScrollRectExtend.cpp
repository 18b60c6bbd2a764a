/*
 * Passes the position unchanged to the scroll rect's own content step.
 */
#include "ui/scroll/UGUIScrollRectExtend.h"

namespace quell {

void UGUIScrollRectExtend::SetContentAnchoredPositionEx(glm::vec2 position) {
    SetContentAnchoredPosition(position);
}

}  // namespace quell
