/*
 * On start, walks the scene's objects for an event system and either records that one exists or
 * creates one, so a scene that has one does not get a second from here.
 */
#include "ui/input/UIInputHelper.h"

#include "engine/scene/GameObject.h"
#include "engine/scene/Scene.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/StandaloneInputModule.h"
#include "ui/input/GameEventSystem.h"

namespace quell {

namespace {

bool SceneHasEventSystem(const engine::Scene& scene) {
    bool found = false;
    scene.ForEachObject([&found](engine::GameObject& go) {
        if (go.GetComponent<engine::EventSystem>()) found = true;
    });
    return found;
}

}  // namespace

void UIInputHelper::Start() {
    engine::Scene* owner = scene();
    if (!owner) return;
    if (SceneHasEventSystem(*owner)) {
        isOldEventSystem = true;
        return;
    }
    CreateEventSystem<engine::StandaloneInputModule>(*owner);
}

}  // namespace quell
