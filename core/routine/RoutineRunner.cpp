/*
 * Deferred calls and template copies meet here. A deferred call asks Runner for the one runner
 * component, which is created if needed, and starts a coroutine on it that waits for the frame
 * counter to move on. A copy by name goes through InstantiateOrThrow, which reports a missing
 * template or a failed copy as an exception, and InstantiateSceneNode turns that into an error
 * line and null.
 */
#include "core/routine/RoutineRunner.h"

#include <stdexcept>

#include "engine/app/Time.h"
#include "engine/object/Log.h"
#include "engine/resources/Resources.h"
#include "engine/scene/Transform.h"

namespace quell {

namespace {

// The engine resumes a routine in the routine step of the frame it was started in when it was
// started before that step; counting frames makes "one frame later" hold either way.
engine::Routine NextFrameThen(std::int64_t startFrame, std::function<void()> action) {
    // With startFrame 10 the condition is false throughout frame 10 and first true in frame 11.
    co_await engine::WaitUntil{[startFrame] { return engine::Time::frameCount() > startFrame; }};
    if (action) action();
}

}  // namespace

RoutineRunner* RoutineRunner::instance() {
    if (RoutineRunner* runner = _instance.get()) return runner;
    engine::Scene* scene = engine::Scene::Current();
    if (!scene) return nullptr;
    engine::GameObject* object = scene->CreateObject("RoutineRunner");
    object->SetDontDestroyOnLoad(true);
    _instance = engine::Ref<RoutineRunner>(object->AddComponent<RoutineRunner>());
    return _instance.get();
}

RoutineRunner* RoutineRunner::Runner() {
    RoutineRunner* runner = instance();
    if (!runner) engine::Log::Error("RoutineRunner: no scene is running, a deferred call is dropped");
    return runner;
}

void RoutineRunner::WaitOneFrame(std::function<void()> action) {
    // The frame number is read at the call and not inside the coroutine, so a late first step does
    // not add another frame of waiting.
    if (RoutineRunner* runner = Runner())
        engine::StartRoutine(*runner, NextFrameThen(engine::Time::frameCount(), std::move(action)));
}

engine::GameObject& RoutineRunner::InstantiateOrThrow(std::string_view name, engine::Transform* parent) {
    std::shared_ptr<const engine::Template> source = engine::Resources::LoadTemplate(name);
    if (!source) throw std::runtime_error("no template at " + std::string(name));
    // Stays null when there is neither a parent nor a current scene, so that case ends in the same
    // throw as a failed copy.
    engine::GameObject* copy = nullptr;
    if (parent) {
        copy = source->Instantiate(parent->gameObject(), true);
    } else if (engine::Scene* scene = engine::Scene::Current()) {
        copy = scene->AddRoot(source->Instantiate());
    }
    if (!copy) throw std::runtime_error("the copy of " + std::string(name) + " could not be made");
    return *copy;
}

engine::GameObject* RoutineRunner::InstantiateSceneNode(std::string_view name, engine::Transform* parent) {
    try {
        return &InstantiateOrThrow(name, parent);
    } catch (...) {
        QLog::Error(LogTag::Job, "InstantiateSceneNode failed. Name: " + std::string(name));
        return nullptr;
    }
}

}  // namespace quell
