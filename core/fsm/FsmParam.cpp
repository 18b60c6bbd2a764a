/*
 * Gives borrowed parameters back through their own Release.
 */
#include "core/fsm/FsmParam.h"

namespace quell {

void FsmParam::ReleaseAll() {
    if (!values) return;
    for (FsmParamBase*& slot : *values) {
        if (slot) {
            slot->Release();
            slot = nullptr;
        }
    }
    // With the slots gone, a repeated call returns early.
    values.reset();
}

}  // namespace quell
