#include "ui/anim/UGUIAnimatedColor.h"

#include "core/ui/UGUITools.h"
#include "engine/object/Log.h"

namespace quell {

void UGUIAnimatedColor::OnEnable() {
    mWidget = engine::Ref<engine::Graphic>(gameObject().GetComponent<engine::Graphic>());
    if (!mWidget)
        engine::Log::Error("{}: UGUIAnimatedColor has no graphic", UGUITools::GetHierarchy(&gameObject()));
    LateUpdate();
}

void UGUIAnimatedColor::LateUpdate() {
    if (engine::Graphic* graphic = mWidget.get()) graphic->SetColor(color);
}

}  // namespace quell
