#pragma once

#include <fstream>
#include <functional>
#include <iterator>
#include <map>
#include <memory>
#include <string>
#include <string_view>

#include "engine/object/Log.h"
#include "engine/object/Result.h"
#include "engine/resources/Resources.h"

namespace engine::detail {

// Path-keyed cache of an animation asset read from a JSON file under the resources. Files that
// are missing or malformed are remembered too, so each problem is logged once.
template <class T>
class AnimAssetCache {
public:
    // Parses a file's text; `path` is the resource path without the extension.
    using Parse =
        std::function<Result<std::shared_ptr<const T>>(std::string_view text, const std::string& path)>;

    AnimAssetCache(std::string_view extension, const char* what, Parse parse)
        : extension_(extension), what_(what), parse_(std::move(parse)) {
        Resources::AddUnloadHook([this] { Trim(); });
    }

    std::shared_ptr<const T> Load(std::string_view path) {
        std::string key(path);
        if (auto it = entries_.find(key); it != entries_.end()) return it->second;
        std::shared_ptr<const T> asset;
        if (auto file = Resources::Resolve(path, {extension_})) {
            const std::string name = key + std::string(extension_);
            std::ifstream in(*file, std::ios::binary);
            std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
            Result<std::shared_ptr<const T>> parsed = parse_(text, key);
            if (parsed)
                asset = std::move(parsed).value();
            else
                Log::Error("{} {}: {}", what_, name, parsed.error().message);
        }
        entries_.emplace(std::move(key), asset);
        return asset;
    }

private:
    void Trim() {
        for (auto it = entries_.begin(); it != entries_.end();)
            it = it->second && it->second.use_count() > 1 ? std::next(it) : entries_.erase(it);
    }

    std::string_view extension_;
    const char* what_;
    Parse parse_;
    std::map<std::string, std::shared_ptr<const T>, std::less<>> entries_;
};

}  // namespace engine::detail
