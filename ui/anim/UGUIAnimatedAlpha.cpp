#include "ui/anim/UGUIAnimatedAlpha.h"

#include "core/ui/UGUITools.h"
#include "engine/object/Log.h"

namespace quell {

void UGUIAnimatedAlpha::OnEnable() {
    mWidget = engine::Ref<engine::Graphic>(gameObject().GetComponent<engine::Graphic>());
    if (!mWidget)
        engine::Log::Error("{}: UGUIAnimatedAlpha has no graphic", UGUITools::GetHierarchy(&gameObject()));
    LateUpdate();
}

void UGUIAnimatedAlpha::LateUpdate() {
    engine::Graphic* graphic = mWidget.get();
    if (!graphic) return;
    engine::Color c = graphic->color();
    c.a = alpha;
    graphic->SetColor(c);
}

}  // namespace quell
