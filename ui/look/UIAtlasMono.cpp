/*
 * Resolves sprite names against a single atlas, which is itself set and read back by name.
 */
#include "ui/look/UIAtlasMono.h"

#include "core/assets/AtlasManager.h"
#include "core/assets/SpriteAtlas.h"
#include "engine/resources/Sprite.h"

namespace quell {

std::shared_ptr<const engine::Sprite> UIAtlasMono::GetSprite(std::string_view spriteName) const {
    return atlas ? atlas->GetSprite(spriteName) : nullptr;
}

std::string UIAtlasMono::atlasName() const {
    return atlas ? atlas->name() : std::string();
}

void UIAtlasMono::SetAtlasName(const std::string& name) {
    // An empty name clears the atlas without asking the atlas service.
    atlas = name.empty() ? nullptr : AtlasManager::Instance().GetSpriteAtlas(name);
}

}  // namespace quell
