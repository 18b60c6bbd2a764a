#pragma once

#include <functional>
#include <string>
#include <vector>

#include "engine/object/Ref.h"
#include "ui/utils/ComponentCache.h"

namespace engine {
class Animation;
class Animator;
class CanvasGroup;
class GameObject;
class MeshRenderer;
class ParticleSystem;
class TrailRenderer;
}  // namespace engine

namespace quell {

// The parts of an effect template, collected once: emitters, animators, clip players, meshes,
// trails, alpha groups and nested effect parts, so playing and stopping needs no tree walk.
class EffectCacheBase : public ComponentCache {
public:
    std::vector<engine::Ref<engine::ParticleSystem>> particles;
    std::vector<engine::Ref<engine::Animator>> animators;
    std::vector<engine::Ref<engine::Animation>> animations;
    std::vector<engine::Ref<EffectCacheBase>> childs;
    std::vector<engine::Ref<engine::MeshRenderer>> renderers;
    std::vector<engine::Ref<engine::TrailRenderer>> trailRenderers;
    std::vector<engine::Ref<engine::CanvasGroup>> canvasGroups;

    // Seconds before the trails show; 0 shows them at once.
    float trailRenderDelayTimes = 0.0f;
    // The delayed trail start has happened.
    bool bInitEnd = false;

    const std::string& effectPath() const { return path; }
    void SetEffectPath(std::string value) { path = std::move(value); }

    bool UpdateComponent() override;
    // Also puts the node and everything below it on the drawing layer.
    void Init(engine::Transform* root, int layer) override;
    virtual void TickTrailRenderders() {}
    virtual void OnUpdateChild(engine::GameObject* node);
    virtual void Play();

    // Each runs over this part's own list, then over the same list of each direct child part.
    void ForEachParticleSystem(const std::function<void(engine::ParticleSystem&)>& action);
    void ForEachAnimator(const std::function<void(engine::Animator&)>& action);
    void ForEachAnimator(const std::function<void(engine::MeshRenderer&)>& action);
    void ForEachAnimation(const std::function<void(engine::Animation&)>& action);
    // Clears every trail and shows or hides it.
    void ForEachTrailRendererInitState(bool visible);

protected:
    void ClearLists();
};

}  // namespace quell
