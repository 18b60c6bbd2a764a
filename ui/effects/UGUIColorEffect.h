#pragma once

#include <memory>

#include "engine/scene/Component.h"
#include "engine/tween/Tween.h"

namespace engine {
class Material;
}

namespace quell {

// Pulses the brightness of an image's material up and back down, forever (a glowing die).
class UGUIColorEffect : public engine::Component {
public:
    // The brightness at the top of the pulse.
    static inline float s_EditorBright = 1.5f;

    float brightValue = 1.0f;
    float targetBrightValue = 1.1f;
    float moveTime = 0.5f;  // seconds for one half of the pulse
    float endMoveTime = 0.0f;
    std::shared_ptr<engine::Material> imageMat;

    float BrightValue() const { return brightValue; }
    // Stores the value and writes it to the material's "_Brightness".
    void SetBrightValue(float value);

    void SetMat(std::shared_ptr<engine::Material> mat) { imageMat = std::move(mat); }
    // A pulse already running is replaced, so two never fight over the value.
    void StartAnim();
    // Stops at once; the brightness keeps its current value.
    void EndAnim();

    const engine::Sequence& sequence() const { return sequence_; }

    void OnDestroy() override;

private:
    engine::Sequence sequence_;
};

}  // namespace quell
