/*
 * Turns a project path and an asset type into one loaded asset. Load strips the extension,
 * KindAskedFor maps the type to a store kind, and LoadKind fetches that kind and wraps it in an
 * Asset. A type with no store kind is tried against kKinds in order. After a successful load of a
 * specific kind, WarnOfClash looks for other kinds under the same path and logs at most once per
 * path and kind.
 */
#include "core/assets/ResourcesLoader_Origin.h"

#include <filesystem>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <utility>

#include "engine/audio/AudioClip.h"
#include "engine/object/Log.h"
#include "engine/resources/Resources.h"
#include "engine/resources/Sprite.h"
#include "engine/resources/Template.h"
#include "engine/resources/TemplateLoader.h"

namespace quell {

std::string ResourcesLoader_Origin::GetResourcesPath(std::string_view path) {
    const std::size_t dot = path.find_last_of('.');
    const std::size_t slash = path.find_last_of('/');
    // A dot before the last slash belongs to a folder: in "v1.2/Item" the dot is at 2 and the
    // slash at 4, so the path is kept whole.
    if (dot == std::string_view::npos || (slash != std::string_view::npos && dot < slash))
        return std::string(path);
    return std::string(path.substr(0, dot));
}

void ResourcesLoader_Origin::LoadAsync(std::string_view assetPath, AssetType assetType,
                                       const LoadAssetFinished& onFinish) {
    Asset asset = Load(assetPath, assetType);
    // The asset is a local, so the reference given to the callback is valid only during the call.
    if (onFinish) onFinish(asset);
}

namespace {

// The kinds of asset the resource store holds, in the order a load of no particular kind tries them.
enum class StoreKind { Template, Sound, Sprite, Atlas, Text };
// WarnOfClash walks the same list, so a new kind has to be added here as well as to the switches.
constexpr StoreKind kKinds[] = {StoreKind::Template, StoreKind::Sound, StoreKind::Sprite, StoreKind::Atlas,
                                StoreKind::Text};

const char* KindName(StoreKind kind) {
    switch (kind) {
        case StoreKind::Template:
            return "template";
        case StoreKind::Sound:
            return "sound";
        case StoreKind::Sprite:
            return "sprite";
        case StoreKind::Atlas:
            return "atlas";
        case StoreKind::Text:
            return "text";
    }
    return "asset";
}

std::optional<StoreKind> KindAskedFor(AssetType type) {
    switch (type) {
        case AssetType::GameObject:
            return StoreKind::Template;
        case AssetType::Audio:
            return StoreKind::Sound;
        case AssetType::Sprite:
        case AssetType::Texture:
            // Both types load as a sprite, so a Texture request also yields an Asset built from a
            // sprite.
            return StoreKind::Sprite;
        case AssetType::Atlas:
            return StoreKind::Atlas;
        case AssetType::Text:
        case AssetType::Bytes:
        case AssetType::Material:  // materials are stored as text
            return StoreKind::Text;
        default:
            return std::nullopt;
    }
}

std::string LastSegment(const std::string& path) {
    const std::size_t slash = path.find_last_of('/');
    return slash == std::string::npos ? path : path.substr(slash + 1);
}

Asset LoadKind(const std::string& path, StoreKind kind) {
    switch (kind) {
        case StoreKind::Template:
            if (auto found = engine::Resources::LoadTemplate(path)) return Asset(std::move(found));
            break;
        case StoreKind::Sound:
            if (auto found = engine::Resources::LoadAudioClip(path)) return Asset(std::move(found));
            break;
        case StoreKind::Sprite:
            if (auto found = engine::Resources::LoadSprite(path)) return Asset(std::move(found));
            break;
        case StoreKind::Atlas:
            // An empty list counts as not found, which lets a search over all kinds go on to text.
            if (auto sprites = engine::Resources::LoadAtlas(path); !sprites.empty())
                return Asset(std::shared_ptr<const SpriteAtlas>(
                    std::make_shared<SpriteAtlas>(LastSegment(path), std::move(sprites))));
            break;
        case StoreKind::Text:
            if (auto text = engine::Resources::LoadText(path)) {
                auto asset = std::make_shared<TextAsset>();
                asset->name = LastSegment(path);
                asset->text = std::move(*text);
                return Asset(std::shared_ptr<const TextAsset>(std::move(asset)));
            }
            break;
    }
    return {};
}

// Whether a file of the kind is there, without loading it.
bool Exists(const std::string& path, StoreKind kind) {
    switch (kind) {
        case StoreKind::Template:
            return engine::Resources::Resolve(path, {engine::kTemplateExtension}).has_value();
        case StoreKind::Sound:
            return engine::Resources::Resolve(path, {".ogg", ".wav"}).has_value();
        case StoreKind::Sprite:
            return engine::Resources::Resolve(path, {".png", ".svg"}).has_value();
        case StoreKind::Atlas: {
            std::error_code ec;
            // The error_code overload reports a failed check as false instead of throwing.
            return std::filesystem::is_directory(engine::Resources::root() / path, ec);
        }
        case StoreKind::Text:
            return engine::Resources::Resolve(path, {".json", ".txt", ".csv", ".bytes"}).has_value();
    }
    return false;
}

// Once per path and kind: a clash is a fault of the resources, not of the frame that loads them.
void WarnOfClash(const std::string& path, StoreKind asked) {
    static std::set<std::pair<std::string, StoreKind>> warned;
    for (StoreKind other : kKinds) {
        if (other == asked || !Exists(path, other)) continue;
        // The key holds the asked kind, not the other one, so with several clashes only the first
        // in kKinds order is reported.
        if (!warned.emplace(path, asked).second) return;
        engine::Log::Warning("resource '{}': a {} has the same name as the {} asked for; the {} is loaded",
                             path, KindName(other), KindName(asked), KindName(asked));
        return;
    }
}

}  // namespace

Asset ResourcesLoader_Origin::Load(std::string_view assetPath, AssetType assetType) {
    const std::string path = GetResourcesPath(assetPath);
    // A path such as ".json" is empty once stripped.
    if (path.empty()) return {};
    if (std::optional<StoreKind> asked = KindAskedFor(assetType)) {
        Asset asset = LoadKind(path, *asked);
        // Checked only after success, because the message says the asked kind is loaded.
        if (asset) WarnOfClash(path, *asked);
        return asset;
    }
    // With a template and a sound of one name the template wins, and no clash is logged on this
    // route.
    for (StoreKind kind : kKinds)
        if (Asset asset = LoadKind(path, kind)) return asset;
    return {};
}

}  // namespace quell
