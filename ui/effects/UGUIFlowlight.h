#pragma once

#include <functional>
#include <memory>

#include "engine/object/Color.h"
#include "engine/object/Ref.h"
#include "engine/scene/Component.h"
#include "engine/tween/Tween.h"

namespace engine {
class Image;
class Material;
class Shader;
}  // namespace engine

namespace quell {

// Sweeps a band of light across an image by driving a flow-light material: one sweep, or endless
// sweeps with a pause before each. The settings are public fields, as the scene sets them.
class UGUIFlowlight : public engine::Component {
public:
    using Action = std::function<void()>;

    // The sprite's share and offset of its texture, so the sweep covers the sprite's own area of an
    // atlas (set by SetMat).
    float widthRate = 1.0f;
    float heightRate = 1.0f;
    float xOffsetRate = 0.0f;
    float yOffsetRate = 0.0f;
    // Only used to make a material for TestAnim.
    const engine::Shader* shader = nullptr;
    engine::Color color{1.0f, 0.92156863f, 0.015686275f, 1.0f};
    float power = 0.55f;
    float speed = 5.0f;
    float largeWidth = 0.003f;
    float littleWidth = 0.0003f;
    float length = 0.1f;     // kept within 0..0.5
    float skewRadio = 0.2f;  // kept within 0..1
    float moveTime = 0.0f;   // progress of the current sweep, 0..1
    float testMoveTime = 0.5f;
    float endMoveTime = 0.0f;  // seconds of the current sweep
    bool isLoop = false;
    float delayTime = 5.0f;  // pause before each looping sweep
    std::shared_ptr<engine::Material> imageMat;
    Action onComplete;
    engine::Ref<engine::Image> image;

    float MoveTime() const { return moveTime; }
    // Stores the progress and writes every setting into the material.
    void SetMoveTime(float value);

    void SetMat(std::shared_ptr<engine::Material> mat);
    void SetShader();

    void PlayAnim(float time, Action action);
    void PlayLoopAnim(float time, float delay, Action action);
    void PlayLoopAnim(float time, float delay, float firstDelay, Action action);
    void StopLoopAnim();
    // The completion step of a looping sweep: reports it and, while looping, starts the next one.
    void OnComplete();
    void Clear();
    void TestAnim();

    const engine::Sequence& sequence() const { return sequence_; }
    const engine::Sequence& singlePlaySequence() const { return singlePlaySequence_; }

    void Awake() override;
    void OnDisable() override;
    void OnDestroy() override;

private:
    void StartLoop(float firstDelay);
    // Ends the looping sequence at its end value. The component cut the sweep short itself, so its
    // completion step neither reports nor restarts.
    void CutLoop();
    engine::Sequence MakeSweep(float delay);

    engine::Sequence sequence_;
    engine::Sequence singlePlaySequence_;
    bool cutting_ = false;
};

}  // namespace quell
