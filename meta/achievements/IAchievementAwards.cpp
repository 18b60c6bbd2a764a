/*
 * Writes the award's numeric type and its count to the error log and adds nothing to an inventory.
 */
#include "meta/achievements/IAchievementAwards.h"

#include <string>

#include "core/log/QLog.h"

namespace quell {

void LoggingAchievementAwards::AddProp(EPropType type, int count) {
    QLog::Error("No booster inventory for the achievement award " + std::to_string(static_cast<int>(type)) +
                " x" + std::to_string(count));
}

}  // namespace quell
