#pragma once

#include <type_traits>

#include "core/text/TypeName.h"
#include "engine/object/Ref.h"
#include "engine/scene/Component.h"
#include "engine/scene/Scene.h"
#include "engine/scene/Transform.h"

namespace quell {

class SingletonRoot;
// The object every SceneSingleton is parented under (defined in SingletonRoot.cpp).
engine::GameObject* SingletonRootObject();

// One instance of a component on its own object "Singleton_<type>", kept across scene loads and
// parented under SingletonRoot's object. Null while no scene runs. Main thread only.
template <class T>
class SceneSingleton : public engine::Component {
public:
    static T* Instance() {
        if (T* existing = instance.get()) return existing;
        engine::Scene* scene = engine::Scene::Current();
        if (!scene) return nullptr;
        engine::GameObject* object = scene->CreateObject("Singleton_" + TypeName<T>());
        object->SetDontDestroyOnLoad(true);
        T* created = object->AddComponent<T>();
        instance = engine::Ref<T>(created);
        if constexpr (!std::is_same_v<T, SingletonRoot>) {
            if (engine::GameObject* root = SingletonRootObject()) object->SetParent(root);
        }
        return created;
    }

private:
    static inline engine::Ref<T> instance;
};

}  // namespace quell
