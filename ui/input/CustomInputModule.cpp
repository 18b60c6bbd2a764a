#include "ui/input/CustomInputModule.h"

#include <vector>

#include "engine/object/Ref.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/PointerEventData.h"

#if defined(__APPLE__)
#include <TargetConditionals.h>
#endif

namespace quell {

namespace {

#if defined(__ANDROID__) || (defined(__APPLE__) && TARGET_OS_IPHONE)
constexpr bool kDesktop = false;
#else
constexpr bool kDesktop = true;
#endif

}  // namespace

void CustomInputModule::FoceDeleteInput() {
    // Every dragging pointer, not only the last one pressed: a second finger's tap (or another
    // mouse button) after the drag began must not leave the dragged piece on a vanished finger.
    // The handlers may drop or change records, so the walk is over weak handles.
    std::vector<engine::Ref<engine::PointerEventData>> records;
    for (const auto& [id, record] : pointerData()) records.emplace_back(record.get());
    for (const auto& ref : records) {
        engine::PointerEventData* record = ref.get();
        if (!record || !record->pointerDrag || !record->dragging) continue;
        ReleaseMouse(*record, record->pointerCurrentRaycast.gameObject.get());
    }
    inputPointerEvent_.Reset();
}

void CustomInputModule::UpdateModule() {
    if (ignoringForFocus()) {
        FoceDeleteInput();
        return;
    }
    StandaloneInputModule::UpdateModule();
}

bool CustomInputModule::ShouldIgnoreEventsOnNoFocus() const {
    return kDesktop;
}

}  // namespace quell
