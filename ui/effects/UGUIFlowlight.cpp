/*
 * Animates a flow-light material by tweening moveTime from 0 to 1 and writing the settings into
 * the material at each step. A loop is a chain of single sweeps: when one completes, OnComplete
 * reports it and starts the next through PlayLoopAnim. Single and looping sweeps have their own
 * sequences but share moveTime and endMoveTime. SetMat belongs before playing, since it supplies
 * the material and the atlas rates that SetShader writes.
 */
#include "ui/effects/UGUIFlowlight.h"

#include <algorithm>
#include <utility>

#include "engine/object/Log.h"
#include "engine/resources/Sprite.h"
#include "engine/resources/Texture.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Image.h"
#include "engine/ui/Material.h"

namespace quell {

void UGUIFlowlight::Awake() {
    if (!image) image = GetComponent<engine::Image>();
}

void UGUIFlowlight::SetMoveTime(float value) {
    moveTime = value;
    SetShader();
}

void UGUIFlowlight::SetMat(std::shared_ptr<engine::Material> mat) {
    imageMat = std::move(mat);
    // The image is looked up here as well as in Awake, so SetMat does not depend on Awake having
    // run.
    if (!image) image = GetComponent<engine::Image>();
    engine::Image* target = image.get();
    if (!target) {
        engine::Log::Warning("UGUIFlowlight on '{}': no image to show the flow light", gameObject().name());
        return;
    }
    target->SetMaterial(imageMat);
    const auto& sprite = target->sprite();
    // Without a sprite or a texture the four rates keep their former values.
    if (!sprite || !sprite->texture()) return;
    const engine::Rect r = sprite->rect();
    const auto w = static_cast<float>(sprite->texture()->width());
    const auto h = static_cast<float>(sprite->texture()->height());
    // A sprite 128 wide and 64 high at x 256, y 128 in a 1024 by 512 texture gives a width and
    // height rate of 0.125 and offsets of 0.25.
    widthRate = r.width / w;
    heightRate = r.height / h;
    xOffsetRate = r.xMin() / w;
    yOffsetRate = r.yMin() / h;
}

void UGUIFlowlight::SetShader() {
    // The clamped values are written back to the public fields, even when there is no material to
    // receive them.
    skewRadio = std::clamp(skewRadio, 0.0f, 1.0f);
    length = std::clamp(length, 0.0f, 0.5f);
    if (!imageMat) return;
    engine::Material& m = *imageMat;
    m.SetColor("_FlowlightColor", color);
    m.SetFloat("_Power", power);
    m.SetFloat("_MoveSpeed", speed);
    m.SetFloat("_LargeWidth", largeWidth);
    m.SetFloat("_LittleWidth", littleWidth);
    m.SetFloat("_SkewRadio", skewRadio);
    m.SetFloat("_Lengthlitandlar", length);
    m.SetFloat("_MoveTime", moveTime);
    m.SetFloat("_WidthRate", widthRate);
    m.SetFloat("_HeightRate", heightRate);
    m.SetFloat("_XOffset", xOffsetRate);
    m.SetFloat("_YOffset", yOffsetRate);
}

engine::Sequence UGUIFlowlight::MakeSweep(float delay) {
    // Every sweep runs from 0, whatever another sweep left behind.
    engine::Tween sweep = engine::tweens::To([] { return 0.0f; }, [this](const float& v) { SetMoveTime(v); },
                                             1.0f, endMoveTime, this)
                              .SetEase(engine::Ease::Linear);
    engine::Sequence s = engine::Sequence::Create();
    s.Append(sweep).SetDelay(delay).SetTarget(this);
    return s;
}

void UGUIFlowlight::PlayAnim(float time, Action action) {
    onComplete = action;
    endMoveTime = time;
    moveTime = 0.0f;
    SetShader();
    // With the flag down, a loop that is still running does not restart itself after its current
    // sweep.
    isLoop = false;
    if (singlePlaySequence_) singlePlaySequence_.Kill(true);
    singlePlaySequence_ = MakeSweep(0.0f);
    singlePlaySequence_.OnComplete([action = std::move(action)] {
        if (action) action();
    });
}

void UGUIFlowlight::PlayLoopAnim(float time, float delay, Action action) {
    onComplete = std::move(action);
    endMoveTime = time;
    delayTime = delay;
    StartLoop(delay);
}

void UGUIFlowlight::PlayLoopAnim(float time, float delay, float firstDelay, Action action) {
    onComplete = std::move(action);
    endMoveTime = time;
    delayTime = delay;
    StartLoop(firstDelay);
}

void UGUIFlowlight::StartLoop(float firstDelay) {
    isLoop = true;
    // The cut drives the old sweep to its end value and so leaves moveTime at 1; the reset to 0
    // has to come after it.
    CutLoop();
    moveTime = 0.0f;
    SetShader();
    sequence_ = MakeSweep(firstDelay);
    sequence_.OnComplete([this] {
        if (cutting_) return;
        sequence_ = {};  // this sweep has ended; the next one replaces it
        OnComplete();
    });
}

void UGUIFlowlight::OnComplete() {
    if (onComplete) onComplete();
    // The form without firstDelay is used here, so a separate first delay applies to the opening
    // sweep only and later ones wait delayTime.
    if (isLoop) PlayLoopAnim(endMoveTime, delayTime, onComplete);
}

void UGUIFlowlight::CutLoop() {
    // The member is emptied before the kill, so code that runs during the kill finds no current
    // loop sequence.
    engine::Sequence old = std::exchange(sequence_, {});
    if (!old) return;
    cutting_ = true;
    old.Kill(true);
    cutting_ = false;
}

void UGUIFlowlight::StopLoopAnim() {
    isLoop = false;
    onComplete = nullptr;
    delayTime = 0.0f;
    moveTime = 0.0f;
    CutLoop();
}

void UGUIFlowlight::Clear() {
    isLoop = false;
    CutLoop();
    if (engine::Image* target = image.get()) target->SetMaterial(nullptr);
}

void UGUIFlowlight::TestAnim() {
    if (!imageMat) {
        if (!shader) {
            engine::Log::Warning("UGUIFlowlight on '{}': no shader for the test sweep", gameObject().name());
            return;
        }
        // The new material is kept in imageMat, so later test sweeps reuse it.
        SetMat(std::make_shared<engine::Material>(*shader));
    }
    PlayAnim(testMoveTime, nullptr);
}

void UGUIFlowlight::OnDisable() {
    isLoop = false;
    CutLoop();
}

void UGUIFlowlight::OnDestroy() {
    sequence_.Kill();
    singlePlaySequence_.Kill();
}

}  // namespace quell
