/*
 * Holds the three services the round records use, as pointers that are never null. The accessors
 * follow the current pointer on each call, so a newly set service is used from the next call on; a
 * reference kept from earlier still names the old one.
 */
#include "data/records/RoundRecordServices.h"

#include "data/records/NullRoundServices.h"

namespace quell {

namespace {

NullRoundAchievements nullAchievements;
NullRoundDailyChallenges nullDailyChallenges;
NullRoundDifficulty nullDifficulty;

IRoundAchievements* achievementsService = &nullAchievements;
IRoundDailyChallenges* dailyChallengesService = &nullDailyChallenges;
IRoundDifficulty* difficultyService = &nullDifficulty;

}  // namespace

IRoundAchievements& RoundRecordServices::achievements() {
    return *achievementsService;
}
IRoundDailyChallenges& RoundRecordServices::dailyChallenges() {
    return *dailyChallengesService;
}
IRoundDifficulty& RoundRecordServices::difficulty() {
    return *difficultyService;
}

void RoundRecordServices::SetAchievements(IRoundAchievements* service) {
    achievementsService = service ? service : &nullAchievements;
}
void RoundRecordServices::SetDailyChallenges(IRoundDailyChallenges* service) {
    dailyChallengesService = service ? service : &nullDailyChallenges;
}
void RoundRecordServices::SetDifficulty(IRoundDifficulty* service) {
    difficultyService = service ? service : &nullDifficulty;
}

}  // namespace quell
