/*
 * Picks one of two local scales from the toggle's value.
 */
#include "ui/widgets/UIToggleDir.h"

#include "engine/scene/Transform.h"

namespace quell {

void UIToggleDir::OnChange(bool value) {
    transform().SetLocalScale(value ? SelectStatus : UnSelectStatus);
}

}  // namespace quell
