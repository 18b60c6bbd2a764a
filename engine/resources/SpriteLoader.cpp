// Resources::LoadSprite and LoadAtlas: PNG or SVG files through SDL2_image, one cache per path.

#include <algorithm>
#include <fstream>
#include <map>
#include <set>
#include <string>
#include <unordered_map>

#include <SDL2/SDL_image.h>
#include <nlohmann/json.hpp>

#include "engine/object/Log.h"
#include "engine/resources/Resources.h"
#include "engine/resources/Sprite.h"
#include "engine/resources/Texture.h"

namespace engine {

namespace {

constexpr std::string_view kImageExtensions[] = {".png", ".svg"};

// Compares in lower case, so "A.PNG" counts as an image; entries in kImageExtensions must
// therefore be lower case.
bool IsImageFile(const std::filesystem::path& p) {
    std::string ext = p.extension().string();
    std::transform(ext.begin(), ext.end(), ext.begin(), [](unsigned char c) { return std::tolower(c); });
    return std::find(std::begin(kImageExtensions), std::end(kImageExtensions), ext) !=
           std::end(kImageExtensions);
}

struct SpriteCaches {
    std::unordered_map<std::string, std::shared_ptr<const Sprite>> sprites;  // null: the load failed
    std::map<std::string, std::vector<std::shared_ptr<const Sprite>>> atlases;

    SpriteCaches() {
        Resources::AddUnloadHook([this] {
            // The atlas lists hold references of their own, so they must go first; otherwise their
            // sprites would have a count above 1 and survive. Null entries go too, which lets a
            // failed load be tried again after an unload.
            atlases.clear();
            std::erase_if(sprites,
                          [](const auto& entry) { return !entry.second || entry.second.use_count() == 1; });
        });
    }
};

SpriteCaches& Caches() {
    static SpriteCaches caches;
    return caches;
}

// Optional "<name>.sprite.json" beside the image: {"border": [l, b, r, t], "pivot": [x, y],
// "pixelsPerUnit": 100}. A broken file is logged and its values are left at the defaults.
Sprite::Settings ReadSpriteSettings(const std::filesystem::path& image) {
    Sprite::Settings settings;
    // Built from the stem, so "DN_3.png" and "DN_3.svg" share "DN_3.sprite.json".
    std::filesystem::path meta = image.parent_path() / (image.stem().string() + ".sprite.json");
    std::error_code ec;
    if (!std::filesystem::is_regular_file(meta, ec)) return settings;
    try {
        std::ifstream in(meta);
        nlohmann::json j = nlohmann::json::parse(in);
        if (j.contains("border")) {
            auto b = j.at("border").get<std::vector<float>>();
            // A list of the wrong length is ignored without a log line, whereas a value of the
            // wrong type throws and ends in the catch below.
            if (b.size() == 4) settings.border = {b[0], b[1], b[2], b[3]};
        }
        if (j.contains("pivot")) {
            auto p = j.at("pivot").get<std::vector<float>>();
            if (p.size() == 2) settings.pivot = {p[0], p[1]};
        }
        settings.pixelsPerUnit = j.value("pixelsPerUnit", settings.pixelsPerUnit);
    } catch (const std::exception& e) {
        Log::Warning("sprite settings '{}': {}", meta.string(), e.what());
        // A border may already have been read when a later key throws; the reset prevents
        // half-applied settings.
        settings = {};
    }
    return settings;
}

std::shared_ptr<const Sprite> LoadSpriteFile(const std::filesystem::path& file) {
    SDL_Surface* surface = IMG_Load(file.string().c_str());
    if (!surface) {
        Log::Warning("sprite '{}' cannot be decoded: {}", file.string(), IMG_GetError());
        return nullptr;
    }
    std::string name = file.stem().string();
    auto texture = Texture::FromSurface(surface, name);
    if (!texture) return nullptr;
    // The empty rect makes Sprite::Create cover the whole texture.
    return Sprite::Create(name, std::move(texture), {}, ReadSpriteSettings(file));
}

// The folder under the resources root, refused when the path tries to leave it.
std::optional<std::filesystem::path> ResolveFolder(std::string_view path) {
    std::filesystem::path p{std::string(path)};
    if (path.empty() || p.is_absolute() || path.front() == '\\') return std::nullopt;
    // Refuses ".." as a whole component, the rule Resolve applies to files; folders need their own
    // check because Resolve accepts regular files only.
    for (const auto& part : p)
        if (part == "..") return std::nullopt;
    std::filesystem::path folder = Resources::root() / p;
    std::error_code ec;
    if (!std::filesystem::is_directory(folder, ec)) return std::nullopt;
    return folder;
}

}  // namespace

// Returns the cached sprite or loads it on first request. A failure is cached as null, so a
// missing or broken image costs one attempt until the next unload. The key is the path as given,
// so "Dice1/DN_3" and "Dice1/DN_3.png" are separate entries.
std::shared_ptr<const Sprite> Resources::LoadSprite(std::string_view path) {
    auto& cache = Caches().sprites;
    std::string key(path);
    if (auto it = cache.find(key); it != cache.end()) return it->second;
    std::shared_ptr<const Sprite> sprite;
    // The empty extension lets a path carry its own, but it also matches files of other types,
    // which IsImageFile then rejects. With both formats present the PNG wins.
    if (auto file = Resolve(path, {".png", ".svg", ""}); file && IsImageFile(*file))
        sprite = LoadSpriteFile(*file);
    cache.emplace(std::move(key), sprite);
    return sprite;
}

// Collects the images directly inside a folder, without subfolders, sorted by name. Trailing
// slashes are trimmed first, so "Dice1/" and "Dice1" share one cache entry.
std::vector<std::shared_ptr<const Sprite>> Resources::LoadAtlas(std::string_view atlasFolder) {
    auto& atlases = Caches().atlases;
    std::string key(atlasFolder);
    while (!key.empty() && key.back() == '/') key.pop_back();
    if (auto it = atlases.find(key); it != atlases.end()) return it->second;

    std::vector<std::shared_ptr<const Sprite>> sprites;
    if (auto folder = ResolveFolder(key)) {
        std::set<std::string> names;  // sorted; "a.png" and "a.svg" give one sprite
        std::error_code ec;
        for (const auto& entry : std::filesystem::directory_iterator(*folder, ec))
            if (entry.is_regular_file(ec) && IsImageFile(entry.path()))
                names.insert(entry.path().stem().string());
        // Going through LoadSprite makes the atlas share its objects with single lookups of the
        // same path. Images that fail to load are left out, so the result can be shorter than the
        // list of names.
        for (const std::string& name : names)
            if (auto sprite = LoadSprite(key + "/" + name)) sprites.push_back(std::move(sprite));
    }
    // An empty result, as from a missing folder, is stored too; files added later are not seen
    // until UnloadUnused clears the atlas lists.
    atlases.emplace(std::move(key), sprites);
    return sprites;
}

}  // namespace engine
