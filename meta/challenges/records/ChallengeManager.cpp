/*
 * Keeps the player's records and booster use counts in memory and writes each change through to
 * StorageManager. OnInit loads them and starts listening for the day refresh, which clears today's
 * score, so it has to run before anything is recorded. Most records pass through RecordIfGreater
 * and only rise. The highest score has its own path, because passing a threshold also reports
 * analytics events.
 */
#include "meta/challenges/records/ChallengeManager.h"

#include <string>

#include "core/events/EventManager.h"
#include "data/storage/StorageManager.h"
#include "data/user/UserDataManager.h"
#include "meta/achievements/AchievementManager.h"
#include "services/analytics/DotDefine.h"
#include "services/analytics/DotFactory.h"
#include "services/analytics/DotManager.h"

namespace quell {

namespace {

// These strings are the storage keys, so their spelling, "tody_score" included, must stay or saved
// values are no longer found.
constexpr std::string_view kHighestScore = "highest_score";
constexpr std::string_view kTodayScore = "tody_score";
constexpr std::string_view kOneRoundTime = "one_round_time";
constexpr std::string_view kOneRoundMerge = "one_round_merge";
constexpr std::string_view kComboRecord = "combo_record";

// A score threshold with the event sent when the highest score first reaches it, and optionally a
// second event sent through DotTemplate.
struct ScoreMilestone {
    int threshold;
    std::string_view event;
    std::string_view templateEvent;  // empty for none
};

constexpr ScoreMilestone kMilestones[] = {
    {400, DotDefine::Firstreach400, {}},
    {800, DotDefine::Firstreach800, DotDefine::fb_mobile_level_achieved},
    {1500, DotDefine::Firstreach1500, DotDefine::fb_mobile_add_to_cart},
    {3000, DotDefine::Firstreach3000, DotDefine::fb_mobile_add_to_wishlist},
    {4500, DotDefine::Firstreach4500, {}},
    {6000, DotDefine::Firstreach6000, {}},
};

StorageManager& Storage() {
    return StorageManager::Instance();
}

}  // namespace

void ChallengeManager::OnInit() {
    Manager::OnInit();
    StorageManager& storage = Storage();
    highestScore = storage.GetChallengeIntValue(kHighestScore, 0);
    todayScore = storage.GetChallengeIntValue(kTodayScore, 0);
    // Read back too, so that a shorter time after a restart cannot overwrite the stored record.
    oneRoundTime = storage.GetChallengeIntValue(kOneRoundTime, 0);
    oneRoundMerge = storage.GetChallengeIntValue(kOneRoundMerge, 0);
    comboRecord = storage.GetChallengeIntValue(kComboRecord, 0);
    itemUsedDict = storage.GetItemUsedRecord();
    // The flag keeps a repeated OnInit from registering the listener twice.
    if (!listening_) {
        EventManager::AddEventListener(UserDataManager::ON_DAY_REFRESH, this,
                                       &ChallengeManager::OnDayRefresh);
        listening_ = true;
    }
}

void ChallengeManager::OnDestroy() {
    if (listening_) {
        EventManager::RemoveEventListener(UserDataManager::ON_DAY_REFRESH, this,
                                          &ChallengeManager::OnDayRefresh);
        listening_ = false;
    }
    Manager::OnDestroy();
}

// Writes the zero directly, since RecordIfGreater would refuse to lower the value.
void ChallengeManager::OnDayRefresh() {
    todayScore = 0;
    Storage().SetChanllengeIntValue(kTodayScore, 0);
}

// `record` is a reference to the member, so memory and storage change together; an equal or lower
// value writes nothing.
void ChallengeManager::RecordIfGreater(int& record, std::string_view key, int value) {
    if (value <= record) return;
    record = value;
    Storage().SetChanllengeIntValue(key, value);
}

void ChallengeManager::RecordHighestScore(int score) {
    if (score <= highestScore) return;
    for (const ScoreMilestone& milestone : kMilestones) {
        // Only thresholds above the old record and not above the new score pass. Going from 350 to
        // 900 reports 400 and 800 in one call; going on to 1000 reports none.
        if (highestScore >= milestone.threshold || score < milestone.threshold) continue;
        DotManager::Dot(milestone.event);
        if (!milestone.templateEvent.empty())
            DotManager::DotTemplate(DotDefine::facebook_tempalte, milestone.templateEvent);
    }
    // Updated after the loop, which compares against the old record.
    highestScore = score;
    Storage().SetChanllengeIntValue(kHighestScore, score);
}

void ChallengeManager::RecordTodayScore(int score) {
    RecordIfGreater(todayScore, kTodayScore, score);
}

// Sets the score without comparing, so it can also lower the record, and reports no milestones.
void ChallengeManager::ResumeHighestScore(int score) {
    highestScore = score;
    Storage().SetChanllengeIntValue(kHighestScore, score);
}

void ChallengeManager::RecordOneRoundMerge(int mergeCount) {
    RecordIfGreater(oneRoundMerge, kOneRoundMerge, mergeCount);
}

void ChallengeManager::RecordComboCount(int comboCount) {
    RecordIfGreater(comboRecord, kComboRecord, comboCount);
}

void ChallengeManager::RecordOneRoundTime(int time) {
    RecordIfGreater(oneRoundTime, kOneRoundTime, time);
}

// A kind missing from the map counts as never used, so its first entry is what triggers the
// first-use event. Later uses only add to the count.
void ChallengeManager::RecordItemUsed(EPropType kind, int count) {
    auto found = itemUsedDict.find(kind);
    if (found != itemUsedDict.end()) {
        found->second += count;
    } else {
        itemUsedDict.emplace(kind, count);
        // Stays empty for kinds other than these three, which are counted without a first-use
        // event.
        std::string_view firstUse;
        if (kind == EPropType::Undo) firstUse = DotDefine::firstuserecall;
        if (kind == EPropType::Hammer) firstUse = DotDefine::firstusehammer;
        if (kind == EPropType::Magnet) firstUse = DotDefine::firstusemagnet;
        if (!firstUse.empty()) {
            const AchievementManager& achievements = AchievementManager::Instance();
            DotParamGroupPtr group = DotFactory::GetParamGroup();
            group->SetInt("CurrentScore", achievements.currentScore)
                .SetInt("NextScore", achievements.nextScore);
            DotManager::Dot(firstUse, std::move(group));
        }
    }
    Storage().SetItemUsedRecord(itemUsedDict);
    // Summed after the update, so the total includes the use just recorded.
    const int total = GetTotalPropUsed();
    if (total == 20) DotManager::Dot(DotDefine::booster20);
    if (total == 30) DotManager::Dot(DotDefine::booster30);
}

// Uses find rather than operator[], which would insert an entry and make the kind look already
// used.
int ChallengeManager::GetItemUsedCountByType(EPropType kind) const {
    auto found = itemUsedDict.find(kind);
    return found == itemUsedDict.end() ? 0 : found->second;
}

// Adds up the counts of all kinds; an empty map gives 0.
int ChallengeManager::GetTotalPropUsed() const {
    int total = 0;
    for (const auto& [kind, count] : itemUsedDict) total += count;
    return total;
}

}  // namespace quell
