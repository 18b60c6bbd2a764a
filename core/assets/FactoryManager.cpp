/*
 * Routes requests for pooled objects and single resources to the factory that holds them. Object
 * requests pick an IBaseFactory from factoryDict by kind; sprites, clips and animator controllers
 * go straight to their own member factory, each with its own cache. The template factories come
 * back here through CreateItem when they have no parked copy.
 */
#include "core/assets/FactoryManager.h"

#include "core/assets/FactoryKinds.h"
#include "engine/anim/AnimatorController.h"
#include "engine/audio/AudioClip.h"
#include "engine/resources/Sprite.h"
#include "engine/resources/Template.h"
#include "engine/scene/Scene.h"

namespace quell {

FactoryManager::FactoryManager() {
    factoryDict.emplace(FactoryType::UIPanelFactory, std::make_unique<UIPanelFactory>());
    factoryDict.emplace(FactoryType::UIFactory, std::make_unique<UIFactory>());
    factoryDict.emplace(FactoryType::GameFactory, std::make_unique<GameFactory>());
    factoryDict.emplace(FactoryType::GameEditorFactory, std::make_unique<GameEditorFactory>());
}

FactoryManager::~FactoryManager() = default;

// The template factories park returned copies under this transform, so it has to be set before the
// first PushItem for copies to gather there.
void FactoryManager::SetItemCollectTrans(engine::Transform* trans) {
    for (auto& [type, factory] : factoryDict) factory->SetItemCollectTrans(trans);
}

engine::GameObject* FactoryManager::CreateItem(const engine::Template& itemObj) {
    // Instantiate runs only when a scene is current, so without one no copy is made and the caller
    // gets null.
    engine::Scene* scene = engine::Scene::Current();
    return scene ? scene->AddRoot(itemObj.Instantiate()) : nullptr;
}

std::shared_ptr<const engine::Sprite> FactoryManager::GetSprite(const std::string& resourcePath) {
    return spriteFactory.GetSingleResources(resourcePath);
}

void FactoryManager::LoadMultiSprites(const std::string& resourcePath) {
    spriteFactory.LoadMultiSprites(resourcePath);
}

std::shared_ptr<const engine::Sprite> FactoryManager::GetMultiOneSprite(const std::string& spriteName) const {
    return spriteFactory.GetMultiOneSprite(spriteName);
}

std::shared_ptr<const engine::AudioClip> FactoryManager::GetAudioClip(const std::string& resourcePath) {
    return audioClipFactory.GetSingleResources(resourcePath);
}

std::shared_ptr<const engine::AnimatorController> FactoryManager::GetRuntimeAnimatorController(
    const std::string& resourcePath) {
    return runtimeAnimatorControllerFactory.GetSingleResources(resourcePath);
}

engine::GameObject* FactoryManager::GetItem(FactoryType type, const std::string& itemName) {
    auto it = factoryDict.find(type);
    // A kind without a factory gives null here, with no log entry.
    return it == factoryDict.end() ? nullptr : it->second->GetItem(itemName);
}

void FactoryManager::PushItem(FactoryType type, const std::string& itemName, engine::GameObject* item) {
    if (auto it = factoryDict.find(type); it != factoryDict.end()) it->second->PushItem(itemName, item);
}

}  // namespace quell
