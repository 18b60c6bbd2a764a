#pragma once

#include <cstdint>
#include <filesystem>
#include <functional>
#include <initializer_list>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

class Sprite;
class Font;
class Template;
class AudioClip;

// Loads assets from the resources folder by path without extension ("Tables/Item",
// "Dice1/DN_3"). Each loader caches what it loads. A missing asset returns empty: reporting it is
// the caller's job, so the game's asset layer can log its own lines.
class Resources {
public:
    static void SetRoot(std::filesystem::path root);
    static const std::filesystem::path& root();

    // The first existing file for `path` with one of `extensions` (".json", ...), if any. Paths
    // that try to leave the resources folder ("..", absolute) never resolve.
    static std::optional<std::filesystem::path> Resolve(std::string_view path,
                                                        std::initializer_list<std::string_view> extensions);

    static std::optional<std::string> LoadText(std::string_view path);  // .json .txt .csv .bytes
    static std::optional<std::vector<std::uint8_t>> LoadBytes(std::string_view path);

    // Defined beside their asset types.
    static std::shared_ptr<const Template> LoadTemplate(std::string_view path);  // templates
    static std::shared_ptr<const Sprite> LoadSprite(std::string_view path);      // "Atlas/name" (PNG or SVG)
    static std::vector<std::shared_ptr<const Sprite>> LoadAtlas(std::string_view atlasFolder);
    static std::shared_ptr<const Font> LoadFont(std::string_view path);  // a TTF; null path: the default font
    static std::shared_ptr<const AudioClip> LoadAudioClip(std::string_view path);

    // Drops cached assets nobody else holds. Each asset cache adds its own trim step.
    static void UnloadUnused();
    static void AddUnloadHook(std::function<void()> trim);
};

}  // namespace engine
