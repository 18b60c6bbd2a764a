#pragma once

#include <functional>
#include <string_view>

#include "core/assets/Asset.h"
#include "core/assets/AssetEnums.h"

namespace quell {

// Receives the loaded asset, or none.
using LoadAssetFinished = std::function<void(const Asset&)>;

class IResourcesLoader {
public:
    virtual ~IResourcesLoader() = default;
    // Delivers through `onFinish` before it returns.
    virtual void LoadAsync(std::string_view assetProjPath, AssetType assetType,
                           const LoadAssetFinished& onFinish) = 0;
    virtual Asset Load(std::string_view assetProjPath, AssetType assetType) = 0;
};

}  // namespace quell
