// Resources::LoadFont: TrueType files from the resources folder, or the system's DejaVu fonts.

#include <string>
#include <unordered_map>

#include "engine/object/Log.h"
#include "engine/resources/Font.h"
#include "engine/resources/Resources.h"

namespace engine {

namespace {

const std::filesystem::path kSystemFontDir = "/usr/share/fonts/truetype/dejavu";
constexpr std::string_view kDefaultFont = "Fonts/DejaVuSans";

struct FontCache {
    std::unordered_map<std::string, std::shared_ptr<const Font>> fonts;  // null: the load failed

    FontCache() {
        Resources::AddUnloadHook([this] {
            std::erase_if(fonts,
                          [](const auto& entry) { return !entry.second || entry.second.use_count() == 1; });
        });
    }
};

FontCache& Cache() {
    static FontCache cache;
    return cache;
}

// The resources folder first; then a system font of the same file name, so "Fonts/DejaVuSans-Bold"
// works whether or not a copy is kept under resources/.
std::optional<std::filesystem::path> FindFontFile(std::string_view path) {
    if (auto file = Resources::Resolve(path, {".ttf", ".otf", ""})) return file;
    if (path.find("..") != std::string_view::npos) return std::nullopt;
    std::filesystem::path name = std::filesystem::path(std::string(path)).filename();
    if (!name.has_extension()) name += ".ttf";
    std::error_code ec;
    std::filesystem::path system = kSystemFontDir / name;
    if (std::filesystem::is_regular_file(system, ec)) return system;
    return std::nullopt;
}

}  // namespace

std::shared_ptr<const Font> Resources::LoadFont(std::string_view path) {
    const bool isDefault = path.empty();
    std::string key = isDefault ? std::string(kDefaultFont) : std::string(path);
    auto& fonts = Cache().fonts;
    if (auto it = fonts.find(key); it != fonts.end()) return it->second;

    std::shared_ptr<const Font> font;
    if (auto file = FindFontFile(key)) {
        font = Font::FromFile(*file);
    } else if (isDefault) {
        Log::Error(
            "no default font: neither resources/{}.ttf nor {}/DejaVuSans.ttf exists (install "
            "fonts-dejavu-core)",
            kDefaultFont, kSystemFontDir.string());
    }
    fonts.emplace(std::move(key), font);
    return font;
}

}  // namespace engine
