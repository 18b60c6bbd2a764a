/*
 * Writes analytics event names to the log in place of sending them.
 */
#include "data/settings/IDotReporter.h"

#include "core/log/QLog.h"

namespace quell {

void LoggingDotReporter::Dot(std::string_view eventName) {
    QLog::Log("Dot {0}", eventName);
}

}  // namespace quell
