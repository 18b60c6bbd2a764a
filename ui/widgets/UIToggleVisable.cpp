#include "ui/widgets/UIToggleVisable.h"

#include "core/scene/SceneUtils.h"

namespace quell {

void UIToggleVisable::OnChange(bool value) {
    SceneUtils::SetActiveEx(&gameObject(), defaultVisable ? value : !value);
}

}  // namespace quell
