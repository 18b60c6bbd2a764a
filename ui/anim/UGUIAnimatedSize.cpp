#include "ui/anim/UGUIAnimatedSize.h"

#include <cmath>

#include "core/ui/UGUITools.h"
#include "engine/object/Log.h"

namespace quell {

void UGUIAnimatedSize::OnEnable() {
    mWidget = engine::Ref<engine::RectTransform>(gameObject().rectTransform());
    if (!mWidget)
        engine::Log::Error("{}: UGUIAnimatedSize has no UI rectangle",
                           UGUITools::GetHierarchy(&gameObject()));
    LateUpdate();
}

void UGUIAnimatedSize::LateUpdate() {
    // Halves go to the even neighbour.
    if (engine::RectTransform* rect = mWidget.get())
        rect->SetSizeDelta({std::nearbyint(width), std::nearbyint(height)});
}

}  // namespace quell
