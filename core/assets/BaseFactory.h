#pragma once

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "core/assets/IBaseFactory.h"
#include "engine/object/Ref.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"

namespace engine {
class Template;
}

namespace quell {

// Copies of object templates by name, with a stack of returned copies per name for reuse.
// Templates are loaded once from loadPath + name; a failed load is kept as none.
class BaseFactory : public IBaseFactory {
public:
    BaseFactory() = default;

    void SetItemCollectTrans(engine::Transform* trans) override { itemCollectTrans = trans; }
    std::shared_ptr<const engine::Template> GetResource(const std::string& itemName);
    // The most recently returned copy, activated, or a new copy.
    engine::GameObject* GetItem(const std::string& itemName) override;
    // Deactivates the copy and parks it under the collecting transform, keeping its local placement.
    void PushItem(const std::string& itemName, engine::GameObject* item) override;

    std::map<std::string, std::shared_ptr<const engine::Template>> factoryDict;
    std::map<std::string, std::vector<engine::Ref<engine::GameObject>>> objectPoolDict;
    std::string loadPath = "Prefab/";
    engine::Ref<engine::Transform> itemCollectTrans;
};

}  // namespace quell
