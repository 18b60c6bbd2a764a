/*
 * Reads and writes the opacity of the object's canvas group, which the first read or write finds
 * or adds; the shared property tweener does the rest.
 */
#include "ui/tween/UGUITweenAlpha.h"

#include "core/ui/UGUITools.h"

namespace quell {

void UGUITweenAlpha::Cache() {
    mCached = true;
    mRect =
        engine::Ref<engine::CanvasGroup>(UGUITools::AddMissingComponent<engine::CanvasGroup>(&gameObject()));
}

float UGUITweenAlpha::value() {
    if (!mCached) Cache();
    engine::CanvasGroup* group = mRect.get();
    // Without a group the object counts as fully opaque.
    return group ? group->alpha() : 1.0f;
}

void UGUITweenAlpha::SetValue(float v) {
    if (!mCached) Cache();
    if (engine::CanvasGroup* group = mRect.get()) group->SetAlpha(v);
}

UGUITweenAlpha* UGUITweenAlpha::Begin(engine::GameObject* go, float duration, float alpha) {
    return BeginTo(go, duration, alpha);
}

}  // namespace quell
