/*
 * Drives the material's "_Brightness" with one endless linear yoyo tween, whose steps go through
 * SetBrightValue so that the field and a set material change together.
 */
#include "ui/effects/UGUIColorEffect.h"

#include "engine/tween/Tweens.h"
#include "engine/ui/Material.h"

namespace quell {

void UGUIColorEffect::SetBrightValue(float value) {
    brightValue = value;
    if (imageMat) imageMat->SetFloat("_Brightness", value);
}

void UGUIColorEffect::StartAnim() {
    EndAnim();
    // The target is read from the static at each start, so a value put in the field beforehand is
    // overwritten.
    targetBrightValue = s_EditorBright;
    engine::Tween pulse =
        engine::tweens::To([this] { return BrightValue(); }, [this](const float& v) { SetBrightValue(v); },
                           targetBrightValue, moveTime, this)
            .SetEase(engine::Ease::Linear);
    sequence_ = engine::Sequence::Create();
    sequence_.Append(pulse).SetLoops(-1, engine::LoopType::Yoyo).SetTarget(this);
}

void UGUIColorEffect::EndAnim() {
    sequence_.Kill(false);
    sequence_ = {};
}

void UGUIColorEffect::OnDestroy() {
    EndAnim();
}

}  // namespace quell
