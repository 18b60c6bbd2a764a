#include "core/log/LogManager.h"

#include "core/errors/ExceptionText.h"

namespace quell::LoomFramework {

void LogManager::LogException(const std::exception& exception) {
    try {
        VessikLog::LogError(FullExceptionText(exception));
    } catch (...) {
    }
}

}  // namespace quell::LoomFramework
