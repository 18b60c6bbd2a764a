/*
 * Maps asset paths to files below one root folder, reads them as text or bytes, and runs the trim
 * hooks of the asset caches. Both readers go through Resolve, which checks the path and then tries
 * the extensions in the order given. The root and the hook list are function-local statics, so
 * they exist by the time another static initialiser uses them.
 */
#include "engine/resources/Resources.h"

#include <fstream>
#include <sstream>

namespace engine {

namespace {

std::filesystem::path& Root() {
    static std::filesystem::path root = QUELL_RESOURCE_DIR;
    return root;
}

bool IsSafeRelative(std::string_view path) {
    if (path.empty() || path.front() == '/' || path.front() == '\\') return false;
    std::filesystem::path p{std::string(path)};
    // Whole components are compared, so "a..b" passes, while "a/../b" is refused even though it
    // would stay inside the root.
    for (const auto& part : p)
        if (part == "..") return false;
    return true;
}

std::vector<std::function<void()>>& UnloadHooks() {
    static std::vector<std::function<void()>> hooks;
    return hooks;
}

}  // namespace

void Resources::UnloadUnused() {
    // A hook must not add another hook, since growing the vector would invalidate this loop.
    for (auto& hook : UnloadHooks()) hook();
}

void Resources::AddUnloadHook(std::function<void()> trim) {
    UnloadHooks().push_back(std::move(trim));
}

void Resources::SetRoot(std::filesystem::path root) {
    Root() = std::move(root);
}

const std::filesystem::path& Resources::root() {
    return Root();
}

std::optional<std::filesystem::path> Resources::Resolve(std::string_view path,
                                                        std::initializer_list<std::string_view> extensions) {
    if (!IsSafeRelative(path)) return std::nullopt;
    std::error_code ec;
    for (std::string_view ext : extensions) {
        std::filesystem::path candidate = Root() / (std::string(path) + std::string(ext));
        if (std::filesystem::is_regular_file(candidate, ec)) return candidate;
    }
    return std::nullopt;
}

std::optional<std::vector<std::uint8_t>> Resources::LoadBytes(std::string_view path) {
    // The exact name comes first here but last in LoadText: with both "Item" and "Item.json"
    // present, this reads "Item" and LoadText reads "Item.json".
    auto file = Resolve(path, {"", ".bytes", ".json", ".txt", ".csv"});
    if (!file) return std::nullopt;
    std::ifstream in(*file, std::ios::binary);
    if (!in) return std::nullopt;
    return std::vector<std::uint8_t>(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

std::optional<std::string> Resources::LoadText(std::string_view path) {
    auto file = Resolve(path, {".json", ".txt", ".csv", ".bytes", ""});
    if (!file) return std::nullopt;
    std::ifstream in(*file, std::ios::binary);
    if (!in) return std::nullopt;
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

}  // namespace engine
