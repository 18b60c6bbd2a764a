#pragma once

#include "engine/object/Color.h"
#include "engine/ui/Graphic.h"
#include "ui/tween/UGUIPropertyTweener.h"

namespace quell {

// Tints the object's UI graphic (a renderer is one too), else the first graphic among its
// children.
class UGUITweenColor : public UGUIPropertyTweener<UGUITweenColor, engine::Color, UGUITweenLerp::Clamped> {
public:
    UGUITweenColor() : UGUIPropertyTweener(engine::Color::White(), engine::Color::White()) {}

    // Black when there is nothing to tint.
    engine::Color value();
    void SetValue(engine::Color c);

    static UGUITweenColor* Begin(engine::GameObject* go, float duration, engine::Color color);

    using UGUIPropertyTweener::SetCurrentValueToEnd;
    using UGUIPropertyTweener::SetCurrentValueToStart;

private:
    void Cache();

    bool mCached = false;
    engine::Ref<engine::Graphic> mWidget;
};

}  // namespace quell
