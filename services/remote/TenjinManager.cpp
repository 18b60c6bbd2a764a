/*
 * Logs one line at the start and one on each return from a pause; both event methods drop their
 * arguments without a trace.
 */
#include "services/remote/TenjinManager.h"

#include "core/log/LogManager.h"

namespace quell {

void TenjinManager::Start() {
    LoomFramework::LogManager::Log("Start tenjin connect");
}

void TenjinManager::OnApplicationPause(bool paused) {
    if (!paused) LoomFramework::LogManager::Log("Start tenjin connect OnApplicationPause");
}

void TenjinManager::SendTenjinEvent(std::string_view) {}

void TenjinManager::SendTenjinEventWithValue(std::string_view, std::string_view) {}

}  // namespace quell
