#include "core/assets/TextureCollection.h"

#include "engine/resources/Texture.h"

namespace quell {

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
