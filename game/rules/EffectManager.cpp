/*
 * Hands out pooled effects and materials by name, making a pool on the first request for that
 * name. An effect goes from its pool to the caller and back through ReleaseEffect, which finds the
 * pool again by the effect's `path`. Effect pools depend on the parking root and are dropped when
 * it has to be made anew; material pools do not.
 */
#include "game/rules/EffectManager.h"

#include "engine/app/Application.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Scene.h"
#include "engine/scene/Transform.h"
#include "game/rules/EffectComponent.h"
#include "game/rules/EffectPool.h"
#include "game/rules/MatObject.h"
#include "game/rules/MatPool.h"

namespace quell {

// Defined here, where EffectPool and MatPool are complete types, because a unique_ptr cannot
// delete a type that is merely declared.
EffectManager::EffectManager() = default;
EffectManager::~EffectManager() = default;

void EffectManager::OnInit() {
    Manager::OnInit();
    EnsurePoolRoot();
}

void EffectManager::OnDestroy() {
    effectPoolDict.clear();
    matPoolDict.clear();
    if (engine::GameObject* root = PoolRoot.get()) engine::Destroy(root);
    PoolRoot.Reset();
    Manager::OnDestroy();
}

engine::GameObject* EffectManager::EnsurePoolRoot() {
    if (engine::GameObject* root = PoolRoot.get()) return root;
    engine::Application* app = engine::Application::Current();
    if (!app) return nullptr;
    // Pools made in an earlier scene point at objects that are gone; start them afresh.
    effectPoolDict.clear();
    engine::GameObject* root = app->scene().CreateObject("PoolRoot");
    root->SetActive(false);
    root->SetDontDestroyOnLoad(true);
    PoolRoot = engine::Ref<engine::GameObject>(root);
    return root;
}

EffectPool* EffectManager::GetEffectPool(const std::string& name) {
    // Comes before the lookup because it may clear the dictionary, which would leave a pool found
    // earlier dangling.
    engine::GameObject* root = EnsurePoolRoot();
    if (auto it = effectPoolDict.find(name); it != effectPoolDict.end()) return it->second.get();
    auto pool = std::make_unique<EffectPool>();
    pool->Init(name, RELATIVE_PATH, root ? &root->transform() : nullptr);
    // The pool's factory holds the pool's address. The map stores a unique_ptr, so moving it in
    // leaves the pool where it is.
    return effectPoolDict.emplace(name, std::move(pool)).first->second.get();
}

MatPool* EffectManager::GetMatPool(const std::string& name) {
    if (auto it = matPoolDict.find(name); it != matPoolDict.end()) return it->second.get();
    auto pool = std::make_unique<MatPool>();
    pool->Init(name, MAT_RELATIVE_PATH);
    return matPoolDict.emplace(name, std::move(pool)).first->second.get();
}

EffectComponent* EffectManager::GetEffect(const std::string& name) {
    return GetEffectPool(name)->Get();
}

void EffectManager::ReleaseEffect(EffectComponent* effect) {
    if (!effect || !effect->IsAlive()) return;
    auto it = effectPoolDict.find(effect->path);
    // An effect whose pool is gone, as after the dictionary was cleared, is left as it is.
    if (it == effectPoolDict.end()) return;
    if (engine::GameObject* root = PoolRoot.get()) effect->Recycle(&root->transform());
    it->second->Release(effect);
}

MatObject* EffectManager::GetMat(const std::string& name) {
    return GetMatPool(name)->Get();
}

void EffectManager::ReleaseMat(MatObject* mat) {
    if (!mat) return;
    if (auto it = matPoolDict.find(mat->path); it != matPoolDict.end()) it->second->Release(mat);
}

}  // namespace quell
