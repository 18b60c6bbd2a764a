/*
 * Reads and writes the tint of one graphic, found on the first access and kept from then on.
 */
#include "ui/tween/UGUITweenColor.h"

namespace quell {

void UGUITweenColor::Cache() {
    // Set before the search, so an object without a graphic is searched once and not at each
    // frame; a graphic added later is not picked up.
    mCached = true;
    engine::Graphic* graphic = gameObject().GetComponent<engine::Graphic>();
    if (!graphic) graphic = gameObject().GetComponentInChildren<engine::Graphic>();
    mWidget = engine::Ref<engine::Graphic>(graphic);
}

engine::Color UGUITweenColor::value() {
    if (!mCached) Cache();
    if (engine::Graphic* graphic = mWidget.get()) return graphic->color();
    return engine::Color::Black();
}

void UGUITweenColor::SetValue(engine::Color c) {
    if (!mCached) Cache();
    if (engine::Graphic* graphic = mWidget.get()) graphic->SetColor(c);
}

UGUITweenColor* UGUITweenColor::Begin(engine::GameObject* go, float duration, engine::Color color) {
    return BeginTo(go, duration, color);
}

}  // namespace quell
