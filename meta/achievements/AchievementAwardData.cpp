/*
 * Entries at the same index belong together. With one type and two counts held, Add makes it two
 * of each and drops the new count.
 */
#include "meta/achievements/AchievementAwardData.h"

namespace quell {

void AchievementAwardData::Add(EPropType type, int count) {
    AwardTypes.push_back(type);
    if (AwardCounts.size() < AwardTypes.size()) AwardCounts.push_back(count);
}

}  // namespace quell
