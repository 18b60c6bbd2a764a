/*
 * Ties the application's pause and quit events to QLog's buffered writes through one component,
 * which QLog::Init asks for on each call.
 */
#include "core/log/LogFlusher.h"

#include "core/log/QLog.h"
#include "engine/object/Ref.h"
#include "engine/scene/Scene.h"

namespace quell {

namespace {
engine::Ref<LogFlusher> g_flusher;
}

void LogFlusher::Ensure() {
    // With the reference set, a repeated call creates no second object.
    if (g_flusher) return;
    engine::Scene* scene = engine::Scene::Current();
    if (!scene) return;
    engine::GameObject* object = scene->CreateObject("LogFlusher");
    object->SetDontDestroyOnLoad(true);
    g_flusher = engine::Ref<LogFlusher>(object->AddComponent<LogFlusher>());
}

void LogFlusher::OnApplicationPause(bool paused) {
    if (paused) QLog::Flush();
}

void LogFlusher::OnApplicationQuit() {
    QLog::Flush();
}

}  // namespace quell
