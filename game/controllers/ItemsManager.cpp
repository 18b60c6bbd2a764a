/*
 * Holds the player's booster counts by kind in one map, read from storage at init and written back
 * whole whenever a count is changed through the methods here. The announcement carries just the
 * kind, so a listener reads the new count back through GetCount. Spending goes through UseProp,
 * which also feeds the challenge, round, analytics and achievement records; the other ways of
 * changing a count leave those records alone.
 */
#include "game/controllers/ItemsManager.h"

#include <algorithm>
#include <string>

#include "core/audio/AudioConst.h"
#include "core/audio/AudioManager.h"
#include "core/events/EventManager.h"
#include "core/log/QLog.h"
#include "data/storage/StorageManager.h"
#include "data/tables/TableDataManager.h"
#include "data/types/AchievementType.h"
#include "game/startup/PlayLogic.h"
#include "meta/achievements/AchievementSystemManager.h"
#include "meta/challenges/records/ChallengeManager.h"
#include "services/analytics/DotManager.h"

namespace quell {

void ItemsManager::OnInit() {
    Manager::OnInit();
    propCountDict = StorageManager::Instance().GetItemData();
}

// Not const, because the first query for NextDice without an entry stores the gift of 2. An entry
// that has dropped to 0 is still found, so spending the gift does not bring it back.
int ItemsManager::GetCount(EPropType kind) {
    auto it = propCountDict.find(kind);
    if (it != propCountDict.end()) return it->second;
    if (kind == EPropType::NextDice) {
        // A new player's gift; it is saved with the next change.
        propCountDict[kind] = kStartNextDiceCount;
        return kStartNextDiceCount;
    }
    return 0;
}

void ItemsManager::AddProp(EPropType kind, int addCount) {
    // A kind without an entry starts at 0, so adding 3 to it gives 3.
    propCountDict[kind] += addCount;
    AudioManager::Instance().PlaySound(AudioConst::COLLECT_REWARDS);
    Save();
    EventManager::TriggerEvent<EPropType>(PROP_NUMBER_CHANGED, kind);
}

void ItemsManager::SetProp(EPropType kind, int count) {
    propCountDict[kind] = count;
    Save();
    EventManager::TriggerEvent<EPropType>(PROP_NUMBER_CHANGED, kind);
}

void ItemsManager::ResumeProps(const std::vector<EPropType>& kinds, const std::vector<int>& counts) {
    if (kinds.size() != counts.size()) {
        QLog::Error("ItemsManager.ResumeProps: {0} kinds but {1} counts; the unpaired ones are skipped",
                    std::to_string(kinds.size()), std::to_string(counts.size()));
    }
    // With 3 kinds and 2 counts n is 2: the first two kinds are overwritten and the third keeps
    // the count it had.
    const std::size_t n = std::min(kinds.size(), counts.size());
    for (std::size_t i = 0; i < n; ++i) {
        propCountDict[kinds[i]] = counts[i];
        EventManager::TriggerEvent<EPropType>(PROP_NUMBER_CHANGED, kinds[i]);
    }
    Save();
}

void ItemsManager::UseProp(EPropType kind, int useCount) {
    // Looked up with find rather than operator[], so that asking for a kind the player never had
    // does not create an entry.
    auto it = propCountDict.find(kind);
    // A negative use would hand out boosters.
    if (useCount < 0) {
        QLog::Error("ItemsManager.UseProp: refused a use of {0}", std::to_string(useCount));
    } else if (it != propCountDict.end() && it->second - useCount >= 0) {
        // Spending the exact stock is allowed: 2 owned and 2 used leaves an entry of 0, while 3
        // used would give -1 and changes nothing.
        it->second -= useCount;
        Save();
        ChallengeManager::Instance().RecordItemUsed(kind, useCount);
        PlayLogic::Instance().RecordItemUsed(kind, useCount);
        DotManager& dot = DotManager::Instance();
        dot.SetItemUsedOneDay(dot.ItemUsedOneDay() + useCount);
        // Counts one use whatever the amount, unlike the records above, which receive useCount.
        AchievementSystemManager::Instance().RecordAchievement(AchievementType::PropUsed, 1);
    }
    // The controls refresh also when nothing was spent.
    EventManager::TriggerEvent<EPropType>(PROP_NUMBER_CHANGED, kind);
}

// The bound is inclusive: with checkNum 0, an entry of exactly 0 already gives true. An empty map
// gives false.
bool ItemsManager::CheckAnyPropCountLessThan(int checkNum) const {
    return std::any_of(propCountDict.begin(), propCountDict.end(),
                       [checkNum](const auto& entry) { return entry.second <= checkNum; });
}

TableRow<TableItem> ItemsManager::GetTableData(EPropType kind) const {
    // The enum's numeric value is the row id, so renumbering EPropType would point the kinds at
    // other table rows.
    return TableDataManager::Instance().GetById<TableItem>(static_cast<int>(kind), true);
}

void ItemsManager::Save() const {
    StorageManager::Instance().SetItemData(propCountDict);
}

}  // namespace quell
