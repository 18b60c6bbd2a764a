#pragma once

#include "engine/object/Ref.h"
#include "game/rules/EffectCacheBase.h"

namespace engine {
class GameObject;
}

namespace quell {

class UIOrder;

// Sits on the root of an effect template: estimates how long the effect lasts, plays and stops
// it, and shows delayed trails once its run time reaches their delay.
class EffectComponent : public EffectCacheBase {
public:
    // Keep the template's Duration instead of estimating it.
    bool manualDuration = false;
    float Duration = 0.0f;
    // Seconds since Play, at mSpeed.
    float runTime = 0.0f;
    float mSpeed = 1.0f;
    bool bPause = false;
    // The draw order of the effect's node.
    engine::Ref<UIOrder> uiOrder;

    bool UpdateComponent() override;
    void Play() override;
    void TickTrailRenderders() override;
    // Ends emission; live particles fade out.
    void StopParticle();

    // How long the emitters at and below `node` keep showing particles, plus `baseTime`; 0 for an
    // inactive node.
    static float GetDuration(const engine::GameObject* node, float baseTime);

    void Update() override;

protected:
    void OnCreate() override;
};

}  // namespace quell
