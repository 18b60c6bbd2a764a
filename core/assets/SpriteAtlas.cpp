/*
 * Holds the sprites of an atlas and finds them by a linear search on their exact name; null
 * entries are skipped, and the first match wins over later duplicates.
 */
#include "core/assets/SpriteAtlas.h"

#include "engine/resources/Sprite.h"

namespace quell {

SpriteAtlas::SpriteAtlas(std::string name, std::vector<std::shared_ptr<const engine::Sprite>> sprites)
    : name_(std::move(name)), sprites_(std::move(sprites)) {}

std::shared_ptr<const engine::Sprite> SpriteAtlas::GetSprite(std::string_view name) const {
    for (const auto& sprite : sprites_)
        if (sprite && sprite->name() == name) return sprite;
    return nullptr;
}

}  // namespace quell
