#pragma once

#include <functional>
#include <string>
#include <string_view>

#include "core/log/QLog.h"
#include "engine/app/Routine.h"
#include "engine/object/Ref.h"
#include "engine/resources/Template.h"
#include "engine/scene/Component.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Scene.h"

namespace engine {
class Transform;
}

namespace quell {

// Lets code that is not a component run something later on the main thread, and create scene
// objects from templates. The runner lives on its own object "RoutineRunner", created on first use
// and kept across scene loads.
class RoutineRunner : public engine::Component {
public:
    // Null only while no scene runs.
    static RoutineRunner* instance();

    // Calls `action` (if any) in the next frame's routine step, never in the current frame.
    static void WaitOneFrame(std::function<void()> action);
    // Calls `action` (if any) once the engine wait `yi` is over (WaitForSeconds, WaitUntil,
    // WaitForTask...). What `action` throws reaches the engine's routine runner, which logs it.
    template <class Wait>
    static void WaitRoutine(std::function<void()> action, Wait yi) {
        if (RoutineRunner* runner = Runner())
            engine::StartRoutine(*runner, WaitThen(std::move(yi), std::move(action)));
    }

    // A copy of the template at resource path `name`, under `parent` keeping its world position, or
    // at the top of the scene. Null, with an error line, when it cannot be made.
    static engine::GameObject* InstantiateSceneNode(std::string_view name,
                                                    engine::Transform* parent = nullptr);

    // A copy of a loaded template as a T (its root object, or the root's component T). A copy that is
    // not a T is dropped before it wakes up, with an error line.
    template <class T>
    static T* InstantiateSceneNode(const engine::Template& objectInLibrary) {
        engine::Scene* scene = engine::Scene::Current();
        if (!scene) return nullptr;
        std::unique_ptr<engine::GameObject> copy = objectInLibrary.Instantiate();
        if constexpr (std::is_same_v<T, engine::GameObject>) {
            return scene->AddRoot(std::move(copy));
        } else {
            if (!copy || !copy->GetComponent<T>()) {
                QLog::Error(LogTag::Job, "Trying to create an object named " + objectInLibrary.root().name +
                                             ", but expected the wrong type.");
                return nullptr;
            }
            return scene->AddRoot(std::move(copy))->GetComponent<T>();
        }
    }

    // As InstantiateSceneNode by name, then the copy's component T (null if it has none).
    template <class T>
    static T* InstantiateWithComponent(std::string_view name, engine::Transform* parent = nullptr) {
        try {
            return InstantiateOrThrow(name, parent).GetComponent<T>();
        } catch (...) {
            QLog::Error(LogTag::Job, "InstantiateWithComponent failed. Name: " + std::string(name));
            return nullptr;
        }
    }

private:
    static RoutineRunner* Runner();
    static engine::GameObject& InstantiateOrThrow(std::string_view name, engine::Transform* parent);

    template <class Wait>
    static engine::Routine WaitThen(Wait yi, std::function<void()> action) {
        co_await yi;
        if (action) action();
    }

    static inline engine::Ref<RoutineRunner> _instance;
};

}  // namespace quell
