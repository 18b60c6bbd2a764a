#pragma once

#include <memory>
#include <string_view>

#include "core/assets/AssetEnums.h"
#include "core/assets/IResourcesLoader.h"
#include "core/manager/Manager.h"

namespace quell::Wend {

// Owns the loader over the engine's resource store and hands it the requests.
class AssetManager : public Manager<AssetManager> {
public:
    AssetManager();

    // LoadFromFileAsync: the loader's LoadAsync. LoadFromFile: the loader's Load, handed to `onFinish`;
    // without a callback nothing is loaded. Other load types do nothing. Either way the result is
    // delivered before the call returns.
    void LoadAsset(std::string_view assetPath, AssetType assetType, LoadType loadType,
                   const LoadAssetFinished& onFinish,
                   AssetLoadPriority priority = AssetLoadPriority::Default);

    std::unique_ptr<IResourcesLoader> resourcesloader;
};

}  // namespace quell::Wend
