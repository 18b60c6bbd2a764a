/*
 * Declares one access point for pooled scene objects and for cached sprites, clips and animator
 * controllers. GetItem and PushItem form a pair: the same kind and name must be used for both,
 * because they select the stack a copy returns to. LoadMultiSprites must precede
 * GetMultiOneSprite, which only looks up sprites already added.
 */
#pragma once

#include <map>
#include <memory>
#include <string>

#include "core/assets/AssetEnums.h"
#include "core/assets/AudioClipFactory.h"
#include "core/assets/IBaseFactory.h"
#include "core/assets/RuntimeAnimatorControllerFactory.h"
#include "core/assets/SpriteFactory.h"
#include "core/singleton/MonoSingleton.h"

namespace engine {
class AnimatorController;
class AudioClip;
class GameObject;
class Sprite;
class Template;
class Transform;
}  // namespace engine

namespace quell {

// One template factory of each kind and the single-resource factories, in one place.
class FactoryManager : public MonoSingleton<FactoryManager> {
public:
    FactoryManager();
    ~FactoryManager() override;

    void SetItemCollectTrans(engine::Transform* trans);
    // A copy of the template at the top of the scene.
    static engine::GameObject* CreateItem(const engine::Template& itemObj);

    // The path is relative to the factory's own folder: "Icon" is loaded from "Sprite/Icon".
    std::shared_ptr<const engine::Sprite> GetSprite(const std::string& resourcePath);
    void LoadMultiSprites(const std::string& resourcePath);
    std::shared_ptr<const engine::Sprite> GetMultiOneSprite(const std::string& spriteName) const;
    std::shared_ptr<const engine::AudioClip> GetAudioClip(const std::string& resourcePath);
    std::shared_ptr<const engine::AnimatorController> GetRuntimeAnimatorController(
        const std::string& resourcePath);

    engine::GameObject* GetItem(FactoryType type, const std::string& itemName);
    void PushItem(FactoryType type, const std::string& itemName, engine::GameObject* item);

    // Owns the factories through their interface; the constructor enters one per kind, and lookups
    // of an absent kind are tolerated.
    std::map<FactoryType, std::unique_ptr<IBaseFactory>> factoryDict;
    AudioClipFactory audioClipFactory;
    SpriteFactory spriteFactory;
    RuntimeAnimatorControllerFactory runtimeAnimatorControllerFactory;
};

}  // namespace quell
