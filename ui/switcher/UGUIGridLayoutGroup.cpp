/*
 * Fills the grid layout reference on Start unless one is already set.
 */
#include "ui/switcher/UGUIGridLayoutGroup.h"

namespace quell {

void UGUIGridLayoutGroup::Start() {
    if (!gridLayoutGroup) gridLayoutGroup = GetComponent<engine::GridLayoutGroup>();
}

}  // namespace quell
