/*
 * Lets FactoryManager hold and call template pools of different kinds without knowing their
 * classes.
 */
#pragma once

#include <string>

namespace engine {
class GameObject;
class Transform;
}  // namespace engine

namespace quell {

class IBaseFactory {
public:
    // Virtual because FactoryManager deletes its factories through this type.
    virtual ~IBaseFactory() = default;
    virtual void SetItemCollectTrans(engine::Transform* trans) = 0;
    virtual engine::GameObject* GetItem(const std::string& itemName) = 0;
    virtual void PushItem(const std::string& itemName, engine::GameObject* item) = 0;
};

}  // namespace quell
