/*
 * Looks up sprites in a public list by position or by name, with null as the answer for no match.
 */
#include "core/assets/SpriteCollection.h"

#include "engine/resources/Sprite.h"

namespace quell {

std::shared_ptr<const engine::Sprite> SpriteCollection::GetSprite(int index) const {
    // Checked before the cast, which would turn -1 into a huge position.
    if (index < 0 || index >= static_cast<int>(sprites.size())) return nullptr;
    return sprites[static_cast<std::size_t>(index)];
}

std::shared_ptr<const engine::Sprite> SpriteCollection::GetSprite(std::string_view spriteName) const {
    for (const auto& sprite : sprites)
        if (sprite && sprite->name() == spriteName) return sprite;
    return nullptr;
}

}  // namespace quell
