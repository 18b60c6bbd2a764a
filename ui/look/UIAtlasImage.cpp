/*
 * Looks up an atlas by name and puts one of its sprites on the target image.
 */
#include "ui/look/UIAtlasImage.h"

#include "core/assets/AtlasManager.h"
#include "core/assets/SpriteAtlas.h"
#include "core/log/QLog.h"
#include "engine/ui/Image.h"

namespace quell {

void UIAtlasImage::Awake() {
    // A target set before Awake is kept.
    if (!target) target = engine::Ref<engine::Image>(GetComponent<engine::Image>());
}

void UIAtlasImage::SetAtlas(const std::string& atlasName) {
    atlas = AtlasManager::Instance().GetSpriteAtlas(atlasName);
}

void UIAtlasImage::SetSprite(const std::string& spriteName) {
    engine::Image* image = target.get();
    if (!atlas || !image) return;
    auto sprite = atlas->GetSprite(spriteName);
    if (!sprite) QLog::Warning("UIAtlasImage: atlas " + atlas->name() + " has no sprite " + spriteName);
    // A name the atlas lacks still gets this far, so the image is then given no sprite instead of
    // keeping the previous one.
    image->SetSprite(std::move(sprite));
}

std::string UIAtlasImage::atlasName() const {
    return atlas ? atlas->name() : std::string();
}

}  // namespace quell
