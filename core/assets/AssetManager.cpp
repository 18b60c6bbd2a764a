/*
 * Routes a request by load type to the loader it owns. For an async load the loader gets the
 * callback itself; for a plain load the callback is called here. Other types end without a call,
 * so the requester hears nothing.
 */
#include "core/assets/AssetManager.h"

#include "core/assets/ResourcesLoader_Origin.h"

namespace quell::Wend {

AssetManager::AssetManager() : resourcesloader(std::make_unique<ResourcesLoader_Origin>()) {}

void AssetManager::LoadAsset(std::string_view assetPath, AssetType assetType, LoadType loadType,
                             const LoadAssetFinished& onFinish, AssetLoadPriority) {
    if (!resourcesloader) return;
    switch (loadType) {
        case LoadType::LoadFromFileAsync:
            resourcesloader->LoadAsync(assetPath, assetType, onFinish);
            break;
        case LoadType::LoadFromFile:
            if (onFinish) onFinish(resourcesloader->Load(assetPath, assetType));
            break;
        default:
            break;
    }
}

}  // namespace quell::Wend
