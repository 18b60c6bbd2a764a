/*
 * Offers typed loads on top of Wend::AssetManager. Requests pass through Load, and LoadNow turns
 * its callback into a return value. The atlas, audio, table and UI loaders build on LoadNow and
 * check the kind with As, so an asset of the wrong kind counts as missing. NewObject puts a copy
 * of a template into the current scene.
 */
#include "core/assets/AssetSystem.h"

#include "core/assets/AssetManager.h"
#include "core/assets/SpriteAtlas.h"
#include "core/log/QLog.h"
#include "core/scene/SceneUtils.h"
#include "engine/audio/AudioClip.h"
#include "engine/resources/Resources.h"
#include "engine/resources/Template.h"
#include "engine/scene/Scene.h"

namespace quell {

void AssetSystem::Load(std::string_view path, AssetType assetType, AssetsPoolType, LoadType loadType,
                       AssetsLife, const LoadAssetFinished& onFinish, AssetLoadPriority priority) {
    // The wrapper is never empty, so a LoadFromFile request loads even when onFinish is empty. It
    // holds onFinish by reference, which relies on the asset being delivered before LoadAsset
    // returns.
    Wend::AssetManager::Instance().LoadAsset(
        path, assetType, loadType,
        [&onFinish](const Asset& asset) {
            if (onFinish) onFinish(asset);
        },
        priority);
}

void AssetSystem::LoadStaticAsset(std::string_view path, AssetType assetType, AssetsPoolType poolType,
                                  LoadType loadType, AssetsLife assetLife, const LoadAssetFinished& onFinish,
                                  AssetLoadPriority priority, bool) {
    Load(path, assetType, poolType, loadType, assetLife, onFinish, priority);
}

void AssetSystem::ReleaseStaticAsset(std::string_view, bool, bool) {
    // The path is not used: this sweeps whatever the store counts as unused, not one asset.
    engine::Resources::UnloadUnused();
}

void AssetSystem::ReleaseTableData(std::string_view) {
    engine::Resources::UnloadUnused();
}

engine::GameObject* AssetSystem::NewObject(std::string_view, const Asset& asset, bool isActive) {
    std::shared_ptr<const engine::Template> original = asset.As<engine::Template>();
    engine::Scene* scene = engine::Scene::Current();
    if (!original || !scene) return nullptr;
    std::unique_ptr<engine::GameObject> copy = original->Instantiate();
    if (!copy) return nullptr;
    copy->SetName(original->root().name);
    // The scene takes ownership here, so the pointer handed back is only borrowed.
    engine::GameObject* object = scene->AddRoot(std::move(copy));
    SceneUtils::SetActiveEx(object, isActive);
    return object;
}

Asset AssetSystem::LoadNow(std::string_view path, AssetType assetType, LoadType loadType) {
    Asset result;
    // Capturing the local result works because delivery happens before Load returns. A load type
    // that delivers nothing leaves it as none.
    Load(path, assetType, AssetsPoolType::COMMON, loadType, AssetsLife::Auto,
         [&result](const Asset& asset) { result = asset; });
    return result;
}

std::shared_ptr<const SpriteAtlas> AssetSystem::LoadAtlas(std::string_view path) {
    const std::string fullPath = std::string(ATLAS_RETIVE_PATH) + std::string(path);
    auto atlas = LoadNow(fullPath, AssetType::Atlas, LoadType::LoadFromFile).As<SpriteAtlas>();
    if (!atlas) QLog::Error("LoadAtlas Error:load asset return null. path:" + fullPath);
    return atlas;
}

std::shared_ptr<const engine::AudioClip> AssetSystem::LoadAudio(std::string_view path) {
    const std::string fullPath = audioPath + std::string(path);
    auto clip = LoadNow(fullPath, AssetType::Audio, LoadType::LoadFromFileAsync).As<engine::AudioClip>();
    if (!clip) QLog::Error("LoadAudio Error:load asset return null. path:" + fullPath);
    return clip;
}

std::optional<std::string> AssetSystem::LoadTableText(std::string_view path) {
    auto text = LoadNow(path, AssetType::Text, LoadType::LoadFromFile).As<TextAsset>();
    // Missing text gives nullopt, while an empty file gives an empty string, so callers can tell
    // them apart. Nothing is logged here.
    if (!text) return std::nullopt;
    return text->text;
}

std::optional<std::vector<std::uint8_t>> AssetSystem::LoadTableBytes(std::string_view path) {
    auto text = LoadNow(path, AssetType::Bytes, LoadType::LoadFromFile).As<TextAsset>();
    if (!text) return std::nullopt;
    return text->bytes();
}

void AssetSystem::LoadUI(std::string_view path, const OnNewUIFinished& onFinish) {
    const Asset asset = LoadNow(path, AssetType::GameObject, LoadType::LoadFromFileAsync);
    // The object is also null when there is no current scene, and the same error is logged then.
    // The callback runs in either case, so it must accept null.
    engine::GameObject* object = asset.As<engine::Template>() ? NewObject(path, asset, true) : nullptr;
    if (!object) QLog::Error("NewUI Error:load asset return null. path:" + std::string(path));
    if (onFinish) onFinish(object);
}

}  // namespace quell
