/*
 * Fills a texture list from the sprites of a resource folder and looks textures up by position or
 * name.
 */
#include "core/assets/TextureCollection.h"

#include "engine/resources/Resources.h"
#include "engine/resources/Sprite.h"
#include "engine/resources/Texture.h"

namespace quell {

void TextureCollection::SetFolder(const std::string& folder) {
    folder_ = folder;
    // Cleared first so that a second call replaces the list. Sprites without a texture are
    // skipped, so positions close up: if the second of three has none, index 1 is the third.
    textures.clear();
    for (const auto& sprite : engine::Resources::LoadAtlas(folder))
        if (sprite && sprite->texture()) textures.push_back(sprite->texture());
}

std::shared_ptr<const engine::Texture> TextureCollection::GetTexture(int index) const {
    if (index < 0 || index >= static_cast<int>(textures.size())) return nullptr;
    return textures[static_cast<std::size_t>(index)];
}

std::shared_ptr<const engine::Texture> TextureCollection::GetTexture(std::string_view spriteName) const {
    for (const auto& texture : textures)
        if (texture && texture->name() == spriteName) return texture;
    return nullptr;
}

}  // namespace quell
