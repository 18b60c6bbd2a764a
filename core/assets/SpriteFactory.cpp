/*
 * Loads single sprites through the inherited cache and keeps the sprites of sheets in a separate
 * map, multiSprites_, which GetMultiOneSprite reads without loading anything.
 */
#include "core/assets/SpriteFactory.h"

#include "engine/resources/Resources.h"
#include "engine/resources/Sprite.h"

namespace quell {

SpriteFactory::SpriteFactory()
    : SingleResourceFactory("Sprite/",
                            [](std::string_view path) { return engine::Resources::LoadSprite(path); }) {}

void SpriteFactory::LoadMultiSprites(const std::string& resourcePath) {
    // When two sheets contain a sprite of one name, the sheet loaded last replaces the earlier
    // entry.
    for (auto& sprite : engine::Resources::LoadAtlas(loadPath + resourcePath))
        if (sprite) multiSprites_.insert_or_assign(sprite->name(), sprite);
}

std::shared_ptr<const engine::Sprite> SpriteFactory::GetMultiOneSprite(const std::string& spriteName) const {
    if (auto it = multiSprites_.find(spriteName); it != multiSprites_.end()) return it->second;
    engine::Log::Error("需要先使用LoadMultiResources加载图片，才可以使用该函数");
    return nullptr;
}

}  // namespace quell
