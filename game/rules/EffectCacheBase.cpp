/*
 * Collects the parts of an effect tree into flat lists, then plays or visits them through those
 * lists. UpdateComponent has to run before Play or a ForEach call, and again after parts are added
 * or removed, since the lists are filled there. A nested effect part is kept in `childs` with
 * lists of its own, and Play passes down through it.
 */
#include "game/rules/EffectCacheBase.h"

#include "engine/anim/Animation.h"
#include "engine/anim/Animator.h"
#include "engine/anim/MeshRenderer.h"
#include "engine/anim/ParticleSystem.h"
#include "engine/anim/TrailRenderer.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "engine/ui/CanvasGroup.h"

namespace quell {

namespace {

template <class T>
void AddIfPresent(std::vector<engine::Ref<T>>& list, const engine::GameObject& node) {
    if (T* found = node.GetComponent<T>()) list.emplace_back(found);
}

// The reference is resolved at the moment of the visit, so a part destroyed after the collection
// is passed over instead of being dereferenced.
template <class T, class Fn>
void ForEachLive(const std::vector<engine::Ref<T>>& list, const Fn& action) {
    for (const auto& ref : list)
        if (T* element = ref.get()) action(*element);
}

void SetLayerRecursive(engine::GameObject& node, int layer) {
    node.SetLayer(layer);
    for (const auto& child : node.children()) SetLayerRecursive(*child, layer);
}

}  // namespace

void EffectCacheBase::ClearLists() {
    particles.clear();
    animators.clear();
    animations.clear();
    childs.clear();
    renderers.clear();
    trailRenderers.clear();
    canvasGroups.clear();
}

bool EffectCacheBase::UpdateComponent() {
    // Starting from empty lists keeps a second run from listing a part twice.
    ClearLists();
    OnUpdateChild(&gameObject());
    return true;
}

void EffectCacheBase::OnUpdateChild(engine::GameObject* node) {
    if (!node) return;
    // The starting node is walked but not listed. Without this test it would find itself as a
    // nested part and call its own UpdateComponent without end.
    if (node != &gameObject()) {
        AddIfPresent(particles, *node);
        AddIfPresent(animators, *node);
        AddIfPresent(animations, *node);
        AddIfPresent(renderers, *node);
        AddIfPresent(trailRenderers, *node);
        AddIfPresent(canvasGroups, *node);
        // A nested effect part keeps its own parts.
        if (auto* part = node->GetComponent<EffectCacheBase>()) {
            part->UpdateComponent();
            childs.emplace_back(part);
            return;
        }
    }
    // Sub-emitters belong to their emitter.
    if (node->GetComponent<engine::ParticleSystem>()) return;
    for (const auto& child : node->children()) OnUpdateChild(child.get());
}

void EffectCacheBase::Init(engine::Transform* root, int layer) {
    ComponentCache::Init(root, layer);
    SetLayerRecursive(gameObject(), layer);
}

void EffectCacheBase::Play() {
    // Re-arms the delayed trail start for this run.
    bInitEnd = false;
    ForEachLive(animators, [](engine::Animator& animator) {
        if (!animator.gameObject().activeInHierarchy() || !animator.runtimeAnimatorController()) return;
        animator.SetEnabled(true);
        // Playing the state the animator is already in from time 0 restarts it.
        animator.Play(animator.GetCurrentAnimatorStateInfo(0).fullPathHash, 0, 0.0f);
    });
    ForEachLive(particles, [](engine::ParticleSystem& particle) { particle.Play(); });
    ForEachLive(childs, [](EffectCacheBase& part) { part.Play(); });
    ForEachLive(trailRenderers, [this](engine::TrailRenderer& trail) {
        trail.Clear();
        // With a delay of 0 the trail is on at once; with 0.5 it stays off here until a later tick
        // enables it.
        trail.SetEnabled(trailRenderDelayTimes == 0.0f);
    });
}

void EffectCacheBase::ForEachParticleSystem(const std::function<void(engine::ParticleSystem&)>& action) {
    ForEachLive(particles, action);
    ForEachLive(childs, [&](EffectCacheBase& part) { ForEachLive(part.particles, action); });
}

void EffectCacheBase::ForEachAnimator(const std::function<void(engine::Animator&)>& action) {
    ForEachLive(animators, action);
    ForEachLive(childs, [&](EffectCacheBase& part) { ForEachLive(part.animators, action); });
}

// Picked by the callback's parameter type: a lambda has to take engine::MeshRenderer& to land here
// rather than on the animator overload.
void EffectCacheBase::ForEachAnimator(const std::function<void(engine::MeshRenderer&)>& action) {
    ForEachLive(renderers, action);
    ForEachLive(childs, [&](EffectCacheBase& part) { ForEachLive(part.renderers, action); });
}

void EffectCacheBase::ForEachAnimation(const std::function<void(engine::Animation&)>& action) {
    ForEachLive(animations, action);
    ForEachLive(childs, [&](EffectCacheBase& part) { ForEachLive(part.animations, action); });
}

void EffectCacheBase::ForEachTrailRendererInitState(bool visible) {
    auto init = [visible](engine::TrailRenderer& trail) {
        trail.Clear();
        trail.SetEnabled(visible);
    };
    ForEachLive(trailRenderers, init);
    ForEachLive(childs, [&](EffectCacheBase& part) { ForEachLive(part.trailRenderers, init); });
}

}  // namespace quell
