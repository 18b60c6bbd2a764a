/*
 * Passes reported exceptions on to the framework's log manager.
 */
#include "data/storage/IExceptionReporter.h"

#include "core/log/LogManager.h"

namespace quell {

void LogManagerExceptionReporter::Report(const std::exception& exception) {
    LoomFramework::LogManager::LogException(exception);
}

}  // namespace quell
