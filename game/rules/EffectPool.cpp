/*
 * Makes copies of one effect template and lends them out through an ObjectPool. Init must come
 * first: without it Get gives null and Release does nothing. Create is the pool's factory: it
 * loads the template, instantiates it under the parking node and prepares its components.
 */
#include "game/rules/EffectPool.h"

#include "core/assets/AssetSystem.h"
#include "core/log/QLog.h"
#include "engine/resources/Template.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "ui/layers/UIOrder.h"

namespace quell {

void EffectPool::Init(const std::string& name, const std::string& folder, engine::Transform* parking) {
    effectName = name;
    relativePath = folder + name;
    parking_ = engine::Ref<engine::Transform>(parking);
    // The factory captures `this`, so an EffectPool has to stay at its address after Init.
    pool = std::make_unique<ObjectPool<EffectComponent>>(ObjectPool<EffectComponent>::Action{},
                                                         ObjectPool<EffectComponent>::Action{},
                                                         [this] { return Create(); });
}

EffectComponent* EffectPool::Get() {
    return pool ? pool->Get() : nullptr;
}

void EffectPool::Release(EffectComponent* effect) {
    if (pool) pool->Release(effect);
}

EffectComponent* EffectPool::Create() {
    EffectComponent* made = nullptr;
    // The callback writes the local `made` by reference and it is read right after the call, so
    // the load has to complete before LoadStaticAsset returns.
    AssetSystem::Instance().LoadStaticAsset(
        relativePath, AssetType::GameObject, AssetsPoolType::EFFECT, LoadType::LoadFromFile,
        AssetsLife::Scene,
        [&](const Asset& asset) {
            auto effectTemplate = asset.As<engine::Template>();
            engine::Transform* parking = parking_.get();
            if (!effectTemplate || !parking) return;
            engine::GameObject* node = effectTemplate->Instantiate(parking->gameObject());
            if (!node) return;
            made = node->GetComponent<EffectComponent>();
            if (!made) made = node->AddComponent<EffectComponent>();
            // The plain name, not relativePath, since EffectManager looks up the pool by it on
            // release.
            made->path = effectName;
            made->UpdateComponent();
            UIOrder* order = node->GetComponent<UIOrder>();
            if (!order) order = node->AddComponent<UIOrder>();
            made->uiOrder = engine::Ref<UIOrder>(order);
        },
        AssetLoadPriority::SceneObject);
    if (!made) {
        QLog::Error("Effect not found: {0}", relativePath);
        return nullptr;
    }
    tempComponent = engine::Ref<EffectComponent>(made);
    return made;
}

}  // namespace quell
