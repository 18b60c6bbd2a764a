#pragma once

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <string_view>

#include "engine/object/Log.h"

namespace quell {

// One kind of resource by path under loadPath, each loaded once; a failed load is kept as none so
// it is reported once.
template <class T>
class SingleResourceFactory {
public:
    using Loader = std::function<std::shared_ptr<const T>(std::string_view path)>;

    SingleResourceFactory(std::string path, Loader loader)
        : loadPath(std::move(path)), loader_(std::move(loader)) {}

    std::shared_ptr<const T> GetSingleResources(const std::string& resourcePath) {
        if (auto it = factoryDict.find(resourcePath); it != factoryDict.end()) return it->second;
        const std::string fullPath = loadPath + resourcePath;
        std::shared_ptr<const T> resource = loader_ ? loader_(fullPath) : nullptr;
        if (!resource) engine::Log::Error("{}的资源加载失败，加载路径为：{}", resourcePath, fullPath);
        factoryDict.emplace(resourcePath, resource);
        return resource;
    }

    std::map<std::string, std::shared_ptr<const T>> factoryDict;
    std::string loadPath;

private:
    Loader loader_;
};

}  // namespace quell
