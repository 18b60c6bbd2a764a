/*
 * Swaps a picture's sprite for the one of the same name in another skin's atlas. Init has to run
 * first, since it finds the image and, if none is set, the name that ChangeSkin looks up.
 */
#include "game/board/MachineSkin.h"

#include "core/assets/AtlasManager.h"
#include "core/assets/SpriteAtlas.h"
#include "engine/resources/Sprite.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Image.h"

namespace quell {

void MachineSkin::Init() {
    img = engine::Ref<engine::Image>(gameObject().GetComponent<engine::Image>());
    if (spriteName.empty())
        if (engine::Image* image = img.get())
            if (const auto& sprite = image->sprite()) spriteName = sprite->name();
}

void MachineSkin::ChangeSkin(int skinIndex) {
    engine::Image* image = img.get();
    if (!image || spriteName.empty()) return;
    // Only the atlas changes with the index, so 2 searches "MachineSkin2" for the same spriteName.
    std::shared_ptr<const SpriteAtlas> atlas =
        AtlasManager::Instance().GetSpriteAtlas(kAtlasPrefix + std::to_string(skinIndex));
    if (!atlas) return;
    // A skin atlas without this picture leaves the picture as it is.
    if (std::shared_ptr<const engine::Sprite> sprite = atlas->GetSprite(spriteName)) image->SetSprite(sprite);
}

}  // namespace quell
