#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "core/assets/Asset.h"
#include "core/assets/AssetEnums.h"
#include "core/assets/IResourcesLoader.h"
#include "core/manager/Manager.h"

namespace engine {
class AudioClip;
class GameObject;
}  // namespace engine

namespace quell {

class SpriteAtlas;

// The game's way to its assets: tables, page templates, sounds, atlases and effect templates, each
// with its path rule and kind check. Every load is synchronous. Missing assets give none; sounds,
// atlases and pages are reported, tables are not.
class AssetSystem : public Manager<AssetSystem> {
public:
    // Receives the new scene object of a page, or null.
    using OnNewUIFinished = std::function<void(engine::GameObject*)>;

    static constexpr std::string_view ATLAS_RETIVE_PATH = "Atlas/";
    std::string audioPath = "Audio/";

    void Load(std::string_view path, AssetType assetType, AssetsPoolType poolType, LoadType loadType,
              AssetsLife assetLife, const LoadAssetFinished& onFinish,
              AssetLoadPriority priority = AssetLoadPriority::Default);
    // For effect and material templates; the same as Load.
    void LoadStaticAsset(std::string_view path, AssetType assetType, AssetsPoolType poolType,
                         LoadType loadType, AssetsLife assetLife, const LoadAssetFinished& onFinish,
                         AssetLoadPriority priority = AssetLoadPriority::Default, bool weakQuote = false);
    // Both only ask the store to drop what nobody holds any more.
    void ReleaseStaticAsset(std::string_view path, bool checkQuoteCount = true, bool forceRelease = false);
    void ReleaseTableData(std::string_view path);

    // A copy of a template at the top of the scene, named as the template (no copy suffix) and
    // active as asked; null for none or for an asset that is not a template.
    engine::GameObject* NewObject(std::string_view path, const Asset& asset, bool isActive);

    std::shared_ptr<const SpriteAtlas> LoadAtlas(std::string_view path);
    std::shared_ptr<const engine::AudioClip> LoadAudio(std::string_view path);
    // `path` names the file with its extension ("Tables/Item.json").
    std::optional<std::string> LoadTableText(std::string_view path);
    std::optional<std::vector<std::uint8_t>> LoadTableBytes(std::string_view path);
    // The page template at `path` as a new active object; `onFinish` gets null when it fails.
    void LoadUI(std::string_view path, const OnNewUIFinished& onFinish);

private:
    Asset LoadNow(std::string_view path, AssetType assetType, LoadType loadType);
};

}  // namespace quell
