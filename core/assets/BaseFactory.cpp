/*
 * Hands out copies of templates and takes them back for reuse. GetItem prefers a parked copy from
 * objectPoolDict and otherwise builds one from the template that GetResource loads and caches;
 * PushItem parks copies under the same name. A name must pass through GetItem before PushItem
 * accepts it.
 */
#include "core/assets/BaseFactory.h"

#include "core/assets/FactoryManager.h"
#include "core/scene/SceneUtils.h"
#include "engine/object/Log.h"
#include "engine/resources/Resources.h"
#include "engine/resources/Template.h"

namespace quell {

std::shared_ptr<const engine::Template> BaseFactory::GetResource(const std::string& itemName) {
    if (auto it = factoryDict.find(itemName); it != factoryDict.end()) return it->second;
    const std::string path = loadPath + itemName;
    auto resource = engine::Resources::LoadTemplate(path);
    if (!resource) {
        engine::Log::Error("{}的资源获取失败", itemName);
        engine::Log::Error("失败路径：{}", path);
    }
    factoryDict.emplace(itemName, resource);
    return resource;
}

engine::GameObject* BaseFactory::GetItem(const std::string& itemName) {
    engine::GameObject* item = nullptr;
    // operator[] creates the empty stack on the first request, and that is the entry PushItem
    // later looks for.
    auto& stack = objectPoolDict[itemName];
    // Copies destroyed while they waited are forgotten.
    while (!item && !stack.empty()) {
        item = stack.back().get();
        stack.pop_back();
    }
    if (item) {
        SceneUtils::SetActiveEx(item, true);
    } else if (auto resource = GetResource(itemName)) {
        item = FactoryManager::CreateItem(*resource);
    }
    // Reached with null both when the template is missing and when CreateItem finds no current
    // scene.
    if (!item) engine::Log::Error("{}的实例获取失败", itemName);
    return item;
}

void BaseFactory::PushItem(const std::string& itemName, engine::GameObject* item) {
    if (!item) return;
    SceneUtils::SetActiveEx(item, false);
    item->transform().SetParent(itemCollectTrans.get(), false);
    auto it = objectPoolDict.find(itemName);
    if (it == objectPoolDict.end()) {
        engine::Log::Error("当前字典没有{}的栈", itemName);
        return;
    }
    it->second.emplace_back(item);
}

}  // namespace quell
