/*
 * Keeps the optional sprite for the renderers derived from it and supplies its texture and UV
 * rectangle.
 */
#include "engine/anim/Renderer.h"

#include "engine/object/Log.h"
#include "engine/resources/Resources.h"
#include "engine/resources/Sprite.h"

namespace engine {

Renderer::Renderer() {
    SetRaycastTarget(false);
}

void Renderer::SetSprite(std::shared_ptr<const Sprite> sprite) {
    // Setting the same sprite again must not dirty the graphic.
    if (sprite == sprite_) return;
    sprite_ = std::move(sprite);
    SetAllDirty();
}

void Renderer::SetSpritePath(std::string path) {
    spritePath_ = std::move(path);
    // Stays null for an empty path or a failed load, so the previous sprite is removed in both
    // cases.
    std::shared_ptr<const Sprite> sprite;
    if (!spritePath_.empty()) {
        sprite = Resources::LoadSprite(spritePath_);
        if (!sprite) Log::Warning("Renderer: no sprite \"{}\"", spritePath_);
    }
    SetSprite(std::move(sprite));
}

std::shared_ptr<const Texture> Renderer::mainTexture() const {
    return sprite_ ? sprite_->texture() : nullptr;
}

glm::vec4 Renderer::spriteUV() const {
    return sprite_ ? sprite_->outerUV() : glm::vec4(0, 0, 1, 1);
}

}  // namespace engine
