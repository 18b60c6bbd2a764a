#pragma once

#include <string>
#include <string_view>

#include "core/assets/IResourcesLoader.h"

namespace quell {

// Loads from the engine's resource store by path without extension, the kind of asset asked for
// (a template for GameObject, a clip for Audio, text for Text, Bytes and Material, ...), with a
// warning when another kind has the same name. For a kind the store does not hold, the first of
// a template, a sound clip, a sprite, an atlas folder and a text file is loaded.
class ResourcesLoader_Origin : public IResourcesLoader {
public:
    // The path without the extension of its last segment: "Tables/Item.json" gives "Tables/Item"; a
    // "." inside a folder name is kept.
    static std::string GetResourcesPath(std::string_view path);

    void LoadAsync(std::string_view assetPath, AssetType assetType,
                   const LoadAssetFinished& onFinish) override;
    Asset Load(std::string_view assetPath, AssetType assetType) override;
};

}  // namespace quell
