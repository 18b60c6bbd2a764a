/*
 * Estimates how long an effect lasts and advances its clock while it plays. UpdateComponent
 * collects the parts and sets Duration, Play restarts the parts and zeroes runTime, and Update
 * then adds scaled frame time and switches on delayed trails when the clock reaches their delay.
 * bPause holds that clock and nothing else here.
 */
#include "game/rules/EffectComponent.h"

#include <algorithm>
#include <exception>

#include "core/log/QLog.h"
#include "engine/anim/Animator.h"
#include "engine/anim/ParticleSystem.h"
#include "engine/anim/ParticleSystemRenderer.h"
#include "engine/app/Time.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/CanvasGroup.h"
#include "ui/layers/UIOrder.h"

namespace quell {

namespace {

// The longest life a particle can get in the constant modes: 0.5 and 1.2 as two constants give
// 1.2. Other curve modes add nothing to the estimate.
float StartLifetime(const engine::MinMaxCurve& curve) {
    switch (curve.mode) {
        case engine::ParticleSystemCurveMode::TwoConstants:
            return std::max(curve.constantMin, curve.constantMax);
        case engine::ParticleSystemCurveMode::Constant:
            return curve.constant();
        default:
            return 0.0f;
    }
}

bool Emits(const engine::ParticleSystem& particle) {
    // An emitter that has not woken yet gets its renderer, switched on, when it does.
    const engine::ParticleSystemRenderer* renderer = particle.renderer();
    const auto& emission = particle.emission();
    if ((renderer && !renderer->enabled()) || !emission.enabled) return false;
    return emission.burstCount() > 0 || emission.rateOverTimeMultiplier() > 0.0f ||
           emission.rateOverDistanceMultiplier() > 0.0f;
}

}  // namespace

void EffectComponent::OnCreate() {
    mSpeed = 1.0f;
}

bool EffectComponent::UpdateComponent() {
    EffectCacheBase::UpdateComponent();
    if (!manualDuration) Duration = GetDuration(&gameObject(), 0.0f);
    // The base walk leaves out this node's own components, so they are added here, the animator at
    // the front so that it plays before those below.
    if (auto* animator = GetComponent<engine::Animator>())
        animators.insert(animators.begin(), engine::Ref<engine::Animator>(animator));
    if (auto* particle = GetComponent<engine::ParticleSystem>()) particles.emplace_back(particle);
    if (auto* group = GetComponent<engine::CanvasGroup>()) canvasGroups.emplace_back(group);
    return true;
}

float EffectComponent::GetDuration(const engine::GameObject* node, float baseTime) {
    // A parked effect sits under an inactive root, so only the node's own switch counts.
    if (!node || !node->activeSelf()) return 0.0f;
    float result = 0.0f;
    if (const auto* particle = node->GetComponent<engine::ParticleSystem>(); particle && Emits(*particle)) {
        const auto& main = particle->main();
        float latestBurst = 0.0f;
        // With the last burst at 0.5, a start delay of 0.2, a life of 1.0, a duration of 2.0 and
        // no base time, `own` comes to 0.5 + 0.2 + 1.0 + 2.0 + 0.2 = 3.9.
        for (const auto& burst : particle->emission().bursts) latestBurst = std::max(latestBurst, burst.time);
        // The start delay counts twice, as multiplier and as maximum.
        const float own = latestBurst + main.startDelayMultiplier() + StartLifetime(main.startLifetime) +
                          main.duration + main.startDelay.constantMax + baseTime;
        result = std::max(own, 0.0f);
    }
    // The subtree lasts as long as its longest emitter, so times are compared, not summed.
    for (const auto& child : node->children()) result = std::max(result, GetDuration(child.get(), baseTime));
    return result;
}

void EffectComponent::Play() {
    EffectCacheBase::Play();
    runTime = 0.0f;
}

void EffectComponent::TickTrailRenderders() {
    // bInitEnd lets this happen once per Play; without it the trails would be cleared again on
    // every later frame.
    if (trailRenderDelayTimes > 0.0f && !bInitEnd && runTime >= trailRenderDelayTimes) {
        ForEachTrailRendererInitState(true);
        bInitEnd = true;
    }
}

void EffectComponent::StopParticle() {
    // Lets the clock of a paused effect run on after the stop.
    bPause = false;
    try {
        for (const auto& ref : particles)
            if (engine::ParticleSystem* particle = ref.get())
                particle->Stop(true, engine::ParticleSystemStopBehavior::StopEmitting);
    } catch (const std::exception& error) {
        QLog::Error(error.what());
    }
}

void EffectComponent::Update() {
    if (!bPause) runTime += engine::Time::deltaTime() * mSpeed;
    TickTrailRenderders();
}

}  // namespace quell
