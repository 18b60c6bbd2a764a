#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "core/singleton/MonoSingletonPath.h"
#include "core/text/TypeName.h"
#include "engine/scene/Component.h"
#include "engine/scene/Scene.h"

namespace quell {

// Finds or creates the components behind MonoSingleton instances. Main thread only.
class MonoSingletonCreator {
public:
    // False when no application is running a scene.
    static bool IsPlaying();

    // Set once the application has begun to quit; from then on no MonoSingleton is created.
    static bool IsApplicationQuitting() { return applicationQuitting_; }
    static void NotifyApplicationQuit() { applicationQuitting_ = true; }
    // For a new run in the same process (tests build one application after another).
    static void ResetApplicationQuit() { applicationQuitting_ = false; }

    template <class T>
    static T* CreateMonoSingleton() {
        if (!IsPlaying()) return nullptr;
        engine::Scene& scene = *engine::Scene::Current();
        if (T* existing = scene.FindFirst<T>()) {
            existing->OnSingletonCreate();
            return existing;
        }
        T* instance = nullptr;
        if constexpr (HasMonoSingletonPath<T>) {
            instance =
                CreateComponentAtPath<T>(MonoSingletonPath(T::monoSingletonPath()).PathInHierarchy(), true);
        }
        if (!instance) {
            engine::GameObject* object = scene.CreateObject(ShortTypeName(TypeName<T>()));
            object->SetDontDestroyOnLoad(true);
            instance = object->AddComponent<T>();
        }
        instance->OnSingletonCreate();
        return instance;
    }

    template <class T>
    static T* CreateComponentAtPath(std::string_view path, bool dontDestroy) {
        if (!IsPlaying()) return nullptr;
        engine::GameObject* object = FindSceneObjectAtPath(path, true, dontDestroy);
        if (!object) {
            object = engine::Scene::Current()->CreateObject("Singleton of " + ShortTypeName(TypeName<T>()));
            if (dontDestroy) object->SetDontDestroyOnLoad(true);
        }
        return object->AddComponent<T>();
    }

    // The object at "A/B/C": A among the active objects of the scene, B a direct child of A, and so
    // on. With `build`, missing pieces are created; only a newly created first piece is kept
    // across scene loads (when `dontDestroy`). Null for an empty path.
    static engine::GameObject* FindSceneObjectAtPath(std::string_view path, bool build, bool dontDestroy);
    static engine::GameObject* FindSceneObjectAtPath(engine::GameObject* root,
                                                     const std::vector<std::string>& pieces,
                                                     std::size_t index, bool build, bool dontDestroy);

private:
    static inline bool applicationQuitting_ = false;
};

}  // namespace quell
