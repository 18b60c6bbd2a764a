/*
 * Keeps the UIMono an item is bound to as a Ref.
 */
#include "game/board/MachineItemMonoBase.h"

#include "ui/framework/UIMono.h"

namespace quell {

void MachineItemMonoBase::BindUI(UIMono* mono) {
    monoItem = engine::Ref<UIMono>(mono);
}

}  // namespace quell
