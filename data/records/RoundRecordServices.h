#pragma once

#include "data/records/IRoundAchievements.h"
#include "data/records/IRoundDailyChallenges.h"
#include "data/records/IRoundDifficulty.h"

namespace quell {

// Where the round records reach the game's managers. Each is set at start-up and is not owned:
// the game's managers live for the whole run. Until one is set, a stand-in serves: scores kept in
// memory, no daily challenges, easy level 0.
class RoundRecordServices {
public:
    static IRoundAchievements& achievements();
    static IRoundDailyChallenges& dailyChallenges();
    static IRoundDifficulty& difficulty();

    // Null puts the stand-in back.
    static void SetAchievements(IRoundAchievements* service);
    static void SetDailyChallenges(IRoundDailyChallenges* service);
    static void SetDifficulty(IRoundDifficulty* service);
};

}  // namespace quell
