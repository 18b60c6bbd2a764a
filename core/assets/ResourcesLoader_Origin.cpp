#include "core/assets/ResourcesLoader_Origin.h"

#include <memory>

#include "engine/audio/AudioClip.h"
#include "engine/resources/Resources.h"
#include "engine/resources/Sprite.h"
#include "engine/resources/Template.h"

namespace quell {

std::string ResourcesLoader_Origin::GetResourcesPath(std::string_view path) {
    const std::size_t dot = path.find_last_of('.');
    const std::size_t slash = path.find_last_of('/');
    if (dot == std::string_view::npos || (slash != std::string_view::npos && dot < slash))
        return std::string(path);
    return std::string(path.substr(0, dot));
}

void ResourcesLoader_Origin::LoadAsync(std::string_view assetPath, AssetType assetType,
                                       const LoadAssetFinished& onFinish) {
    Asset asset = Load(assetPath, assetType);
    if (onFinish) onFinish(asset);
}

Asset ResourcesLoader_Origin::Load(std::string_view assetPath, AssetType) {
    const std::string path = GetResourcesPath(assetPath);
    if (path.empty()) return {};
    if (auto found = engine::Resources::LoadTemplate(path)) return Asset(std::move(found));
    if (auto found = engine::Resources::LoadAudioClip(path)) return Asset(std::move(found));
    if (auto found = engine::Resources::LoadSprite(path)) return Asset(std::move(found));
    if (auto sprites = engine::Resources::LoadAtlas(path); !sprites.empty()) {
        const std::size_t slash = path.find_last_of('/');
        const std::string name = slash == std::string::npos ? path : path.substr(slash + 1);
        return Asset(
            std::shared_ptr<const SpriteAtlas>(std::make_shared<SpriteAtlas>(name, std::move(sprites))));
    }
    if (auto text = engine::Resources::LoadText(path)) {
        const std::size_t slash = path.find_last_of('/');
        auto asset = std::make_shared<TextAsset>();
        asset->name = slash == std::string::npos ? path : path.substr(slash + 1);
        asset->text = std::move(*text);
        return Asset(std::shared_ptr<const TextAsset>(std::move(asset)));
    }
    return {};
}

}  // namespace quell
