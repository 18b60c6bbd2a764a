/*
 * Finds template files, reads them and hands the text to the parser. LoadTemplate shares parsed
 * templates through a cache guarded by one mutex and logs what goes wrong, while ValidateTemplate
 * reads the file anew and returns the problems to its caller. Only successful parses are cached,
 * so a broken file is tried again at the next load.
 */
#include "engine/resources/TemplateLoader.h"

#include <filesystem>
#include <fstream>
#include <map>
#include <mutex>
#include <optional>
#include <sstream>

#include <fmt/core.h>

#include "engine/object/Log.h"
#include "engine/resources/Resources.h"
#include "engine/resources/Template.h"

namespace engine {

namespace {

struct TemplateFile {
    std::filesystem::path file;
    std::string name;  // "Prefab/UI/LobbyPanel.prefab.json", for messages
};

std::optional<TemplateFile> FindTemplateFile(std::string_view path) {
    auto file = Resources::Resolve(path, {kTemplateExtension});
    if (!file) return std::nullopt;
    return TemplateFile{*file, std::string(path) + std::string(kTemplateExtension)};
}

std::optional<std::string> ReadText(const std::filesystem::path& file) {
    std::ifstream in(file, std::ios::binary);
    if (!in) return std::nullopt;
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

// Held by LoadTemplate even while parsing. It is not recursive, so component factories run by the
// parser must not load templates themselves.
std::mutex g_cacheMutex;

// Callers hold g_cacheMutex.
std::map<std::string, std::shared_ptr<const Template>>& Cache() {
    static std::map<std::string, std::shared_ptr<const Template>> cache;
    return cache;
}

void TrimCache() {
    std::lock_guard lock(g_cacheMutex);
    // A count of 1 means that only the cache still holds the template. Copies are handed out under
    // the same lock, so LoadTemplate cannot revive an entry during the check.
    std::erase_if(Cache(), [](const auto& entry) { return entry.second.use_count() == 1; });
}

}  // namespace

std::shared_ptr<const Template> Resources::LoadTemplate(std::string_view path) {
    // Missing templates are the caller's to report; broken ones are reported here, once per load.
    std::optional<TemplateFile> file = FindTemplateFile(path);
    if (!file) return nullptr;
    std::lock_guard lock(g_cacheMutex);
    // The static initializer registers the hook once, however many templates are loaded.
    static const bool hooked = (Resources::AddUnloadHook(TrimCache), true);
    (void)hooked;
    // Keyed by the resolved file, so a changed resources root never hits a stale entry.
    const std::string key = file->file.string();
    if (auto it = Cache().find(key); it != Cache().end()) return it->second;
    std::optional<std::string> text = ReadText(file->file);
    if (!text) {
        Log::Error("template {}: cannot be read", file->name);
        return nullptr;
    }
    auto parsed = ParseTemplate(*text, file->name);
    if (!parsed) {
        const std::vector<TemplateProblem>& problems = parsed.error();
        // Three problems give the first one in full, followed by "(and 2 more problems)".
        const std::size_t more = problems.empty() ? 0 : problems.size() - 1;
        Log::Error(
            "template {}{}", problems.empty() ? file->name : problems.front().ToString(),
            more ? fmt::format(" (and {} more problem{})", more, more == 1 ? "" : "s") : std::string());
        return nullptr;
    }
    // The cache takes its own share before the caller's is moved out.
    Cache().emplace(key, parsed.value());
    return std::move(parsed).value();
}

std::vector<TemplateProblem> ValidateTemplate(std::string_view path) {
    std::optional<TemplateFile> file = FindTemplateFile(path);
    if (!file)
        return {{std::string(path) + std::string(kTemplateExtension),
                 {},
                 {},
                 "no such template (or the path leaves the resources folder)"}};
    std::optional<std::string> text = ReadText(file->file);
    if (!text) return {{file->name, {}, {}, "cannot be read"}};
    auto parsed = ParseTemplate(*text, file->name);
    // An empty list means the template is valid.
    if (parsed) return {};
    return parsed.error();
}

}  // namespace engine
