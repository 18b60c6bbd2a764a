/*
 * Forwards each event name unchanged to the static dispatch, without parameters.
 */
#include "services/analytics/DotManagerReporter.h"

#include "services/analytics/DotManager.h"

namespace quell {

void DotManagerReporter::Dot(std::string_view eventName) {
    DotManager::Dot(eventName);
}

}  // namespace quell
