/*
 * Turns an atlas name and a sprite name into a sprite: GetSprite asks GetSpriteAtlas, which
 * answers from atlasDict or loads through AssetSystem on the first request.
 */
#include "core/assets/AtlasManager.h"

#include "core/assets/AssetSystem.h"
#include "core/assets/SpriteAtlas.h"
#include "engine/resources/Sprite.h"

namespace quell {

std::shared_ptr<const SpriteAtlas> AtlasManager::GetSpriteAtlas(const std::string& name) {
    if (auto it = atlasDict.find(name); it != atlasDict.end()) return it->second;
    auto atlas = AddAtlas(name);
    atlasDict.emplace(name, atlas);
    return atlas;
}

// Neither reads nor fills atlasDict, so each call reaches AssetSystem and an atlas cached earlier
// stays in place.
std::shared_ptr<const SpriteAtlas> AtlasManager::AddAtlas(std::string_view atlasName) {
    return AssetSystem::Instance().LoadAtlas(atlasName);
}

std::shared_ptr<const engine::Sprite> AtlasManager::GetSprite(const std::string& atlasName,
                                                              std::string_view spriteName) {
    auto atlas = GetSpriteAtlas(atlasName);
    return atlas ? atlas->GetSprite(spriteName) : nullptr;
}

}  // namespace quell
