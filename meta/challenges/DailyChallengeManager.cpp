/*
 * Runs the daily challenges and the sign-in cycle built on them. OnInit loads the record,
 * RefreshCheck decides whether the cycle goes on or starts over, and RefreshDailyChallenge
 * rebuilds the pool of eight challenges for the day. PlayGame starts a round from the pool, and a
 * win marks the entry and signs the current day, which GrantSigningReward later pays for. Pool
 * positions are stored in the record and used as plain numbers here, so the pool's order must not
 * change. Changes last once Save has written the record.
 */
#include "meta/challenges/DailyChallengeManager.h"

#include <algorithm>
#include <string>

#include <fmt/core.h>

#include "core/assets/AtlasManager.h"
#include "core/events/EventManager.h"
#include "core/log/QLog.h"
#include "core/random/SharedRandom.h"
#include "data/records/RecordControllerShape.h"
#include "data/storage/StorageManager.h"
#include "data/user/UserDataManager.h"
#include "engine/ui/Image.h"
#include "game/controllers/GameControllerCollect.h"
#include "game/controllers/GameControllerCrowded.h"
#include "game/controllers/GameControllerShape.h"
#include "game/controllers/GameControllerTimeLimit.h"
#include "game/controllers/ItemsManager.h"
#include "game/startup/PlayLogic.h"
#include "services/ads/AdManager.h"
#include "services/analytics/DotDefine.h"
#include "services/analytics/DotFactory.h"
#include "services/analytics/DotManager.h"
#include "ui/pages/UIPageManager.h"

namespace quell {

namespace {

// The position of the Mini_Chain entry in the pool built by RefreshDailyChallenge.
constexpr int kChainPosition = 7;

bool Contains(const std::vector<int>& list, int value) {
    return std::find(list.begin(), list.end(), value) != list.end();
}

// Whole calendar days from the start of the calendar day of `since` to now.
int DaysSince(const DateTime& since) {
    // Counting from midnight makes this a change of calendar day, not 24 hours: from 23:50 to
    // 00:10 the next day is 1.
    return static_cast<int>((DateTime::Now() - since.Date()).Days());
}

DailyData Definition(GameType type, int shape, float target, int maxType = 0) {
    DailyData data;
    data.gameType = static_cast<int>(type);
    data.gameShape = shape;
    data.maxValue = target;
    data.maxType = maxType;
    return data;
}

void SendShapeEvent(std::string_view name, const DailyData& data) {
    auto group = DotFactory::GetParamGroup();
    group->SetInt("ShapeType", data.gameShape);
    DotManager::Dot(name, std::move(group));
}

}  // namespace

void DailyChallengeManager::OnInit() {
    Manager::OnInit();
    // The flag keeps a repeated OnInit from adding the listener twice, which would run the day
    // refresh twice.
    if (!listening_) {
        EventManager::AddEventListener(UserDataManager::ON_DAY_REFRESH, this,
                                       &DailyChallengeManager::OnDayRefresh);
        listening_ = true;
    }
    record_ = StorageManager::Instance().GetDailyDatasValue();
    if (record_.toDayGameTypes.size() <= 2) {
        for (GameType type : {GameType::Mini_TimeLimit, GameType::Mini_Collect, GameType::Mini_Crowded})
            record_.toDayGameTypes.push_back(type);
    }
    // Taken from the loaded record before anything is signed, so ReportContinuousDays doesn't send
    // the days of earlier sessions again.
    oldContinuousDay = ContinuousEnd();
    RefreshCheck();
    Save();
}

void DailyChallengeManager::OnDestroy() {
    if (listening_) {
        EventManager::RemoveEventListener(UserDataManager::ON_DAY_REFRESH, this,
                                          &DailyChallengeManager::OnDayRefresh);
        listening_ = false;
    }
    Manager::OnDestroy();
}

void DailyChallengeManager::OnDayRefresh() {
    // The check must come before Save, because Save overwrites the login time that the check
    // reads.
    RefreshCheck();
    Save();
}

int DailyChallengeManager::DateKey(const DateTime& time) {
    // Month and day take two digits each, so two different days never share a key.
    return time.Year() * 10000 + time.Month() * 100 + time.Day();
}

void DailyChallengeManager::Save() {
    // Each save counts as a login, so the login time is really the time of the last save.
    record_.lastestLoginTime = DateTime::Now();
    StorageManager::Instance().SaveDailyDatasValue(record_);
}

// Returns the last zero-based day of the unbroken run that starts at day 0, or -1 if day 0 isn't
// signed. Signed days 0, 1 and 3 give 1.
int DailyChallengeManager::ContinuousEnd() const {
    int end = -1;
    for (int day = 0; day < kCycleDays && Contains(record_.signings, day); ++day) end = day;
    return end;
}

void DailyChallengeManager::RefreshCheck() {
    const int openDay = GetOpenDay();
    const int sinceSigning = DaysSince(record_.lastestSigningTime);
    const int sinceLogin = DaysSince(record_.lastestLoginTime);
    // The pool's progress belongs to the day it was built for; a save made after midnight on the
    // old pool (the game left running) must not carry it over.
    const bool newDay = record_.lastestRefreshDate != DateKey(DateTime::Now());
    // Progress is kept only if the pool was built today; if the last win was on an earlier day,
    // the last save must also be from today.
    bool keep = !newDay;
    if (sinceSigning >= 1 || newDay) {
        record_.successDailyDataIndexs.clear();
        keep = keep && sinceLogin == 0;
    }
    if (openDay <= 6 && record_.dailyDatas.size() >= 3) {
        // In the first three days (0 to 2) the cycle goes on regardless. From day 3 to day 6 it
        // needs a win within the last three days: a last win on day 0 still holds on day 3, but on
        // day 4 the gap is 4 and the cycle starts over. After day 6 a new cycle starts without the
        // event.
        if (openDay < 3 || sinceSigning < 4) {
            RefreshDailyChallenge(keep);
            return;
        }
        DotManager::Dot(DotDefine::dc_click_startover);
    }
    RefreshAll();
}

// Starts a new cycle: signed days, wins and collected rewards are cleared, and three challenges
// are picked for it. The caller has to save.
void DailyChallengeManager::RefreshAll() {
    const DateTime now = DateTime::Now();
    record_.lastestStartTime = now;
    record_.signings.clear();
    record_.successDailyDataIndexs.clear();
    // Set to yesterday so that the new cycle doesn't look as if it already had a win today. A
    // cycle with no win at all therefore reaches a gap of 4 on day 3 and starts over.
    record_.lastestSigningTime = now.AddDays(-1);
    record_.reawrdedDays.clear();

    IRandom& random = SharedRandom::Get();
    // The upper bound is exclusive, so this is 4, 5 or 6, the Mini_OverMax positions.
    const int overMax = random.Range(4, 7);
    int third = 0;
    // Half of the time the third challenge comes from the front of the pool, otherwise it is a
    // second Mini_OverMax.
    if (random.Range(1, 3) == 1) {
        // Time limit, crowded or collect; the shape challenge is never offered.
        do {
            third = random.Range(0, 4);
        } while (third == 2);
        QLog::Log("DailyChallengeManager: third challenge " + std::to_string(third));
    } else {
        std::vector<int> others;
        // The position already chosen is left out, so the three picks always differ. With overMax
        // 5 the list is 4 and 6, and a draw of 1 gives the day's set 7, 5, 6.
        for (int position = 4; position <= 6; ++position)
            if (position != overMax) others.push_back(position);
        third = others[static_cast<std::size_t>(random.Range(0, 2))];
    }
    record_.TodayGameDailyDataIndexs = {kChainPosition, overMax, third};
    oldContinuousDay = ContinuousEnd();
    RefreshDailyChallenge(false);
}

// Rebuilds the pool from fixed definitions and today's values. With keep, progress and wins are
// carried over by position; without it every entry starts fresh.
void DailyChallengeManager::RefreshDailyChallenge(bool keep) {
    std::vector<DailyData> pool = {
        Definition(GameType::Mini_TimeLimit, 1, 1000), Definition(GameType::Mini_Crowded, 1, 800),
        Definition(GameType::Mini_Shape, 1, 800),      Definition(GameType::Mini_Collect, 1, 3),
        Definition(GameType::Mini_OverMax, 0, 7, 7),   Definition(GameType::Mini_OverMax, 0, 8, 8),
        Definition(GameType::Mini_OverMax, 0, 9, 9),   Definition(GameType::Mini_Chain, 0, 1),
    };
    if (keep) {
        const std::vector<DailyData>& old = record_.dailyDatas;
        for (std::size_t i = 0; i < pool.size() && i < old.size(); ++i) {
            pool[i].currentValue = old[i].currentValue;
            pool[i].success = old[i].success;
            // Only the Mini_OverMax entries keep a target changed through
            // SetDailyChallengeMaxValue; the others go back to the fixed target or to today's, set
            // below.
            if (i >= 4 && i <= 6) pool[i].maxValue = old[i].maxValue;
        }
    }
    record_.dailyDatas = std::move(pool);
    const DateTime now = DateTime::Now();
    // Marks the pool as today's, which RefreshCheck compares to tell a new day.
    record_.lastestRefreshDate = DateKey(now);

    // Everything below follows from the day of the year alone, so a second rebuild on the same day
    // gives the same rules and kept progress still fits. On day 100, k is 1, which means 120
    // seconds, a target of 1000 and shape 2.
    const int d = now.DayOfYear();
    static constexpr float kSeconds[] = {90.0f, 120.0f, 45.0f};
    static constexpr int kScores[] = {800, 1000, 400};
    const int k = d % 3;
    // These statics of the game controllers are set again on every rebuild, and OnInit always
    // leads to one, so a round finds today's limits. They must agree with the targets written to
    // the pool.
    GameControllerTimeLimit::LIMIT_SECONDS = kSeconds[k];
    GameControllerTimeLimit::LIMIT_SCORES = kScores[k];
    GameControllerCollect::s_EmojiId = k;
    DailyData& timeLimit = record_.dailyDatas[0];
    timeLimit.gameShape = k + 1;
    timeLimit.maxValue = static_cast<float>(kScores[k]);
    record_.dailyDatas[3].gameShape = k + 1;

    // Runs from 1 to 7 and is shared by the crowded and the shape challenge; day 100 gives 3.
    const int weekShape = d % 7 + 1;
    GameControllerCrowded::LIMIT_SCORES = 600;
    GameControllerCrowded::s_ShapeId = weekShape;
    record_.dailyDatas[1].maxValue = 600;
    record_.dailyDatas[1].gameShape = weekShape;
    GameControllerShape::LIMIT_SCORES = 800;
    RecordControllerShape::s_ShapeId = weekShape;
    record_.dailyDatas[2].maxValue = 800;
    record_.dailyDatas[2].gameShape = weekShape;

    // Sent last, so listeners read a finished pool.
    EventManager::TriggerEvent(ON_DAILY_CHALLENGE_REFRESHED);
}

std::vector<DailyData> DailyChallengeManager::GetTodayGameDailyDatas() {
    // A record without its three picks starts a whole new cycle here, so this call can clear
    // signed days as well as read.
    if (record_.TodayGameDailyDataIndexs.size() <= 2) RefreshAll();
    std::vector<DailyData> out;
    for (int position : record_.TodayGameDailyDataIndexs) {
        if (std::optional<DailyData> data = GetDailyData(position)) out.push_back(*data);
    }
    return out;
}

// Returns a copy, so changes to it don't reach the record. Positions outside the pool give
// nullopt.
std::optional<DailyData> DailyChallengeManager::GetDailyData(int index) const {
    if (index < 0 || index >= static_cast<int>(record_.dailyDatas.size())) return std::nullopt;
    return record_.dailyDatas[static_cast<std::size_t>(index)];
}

int DailyChallengeManager::GetDailyDataIndex(const DailyData& data) const {
    const auto& pool = record_.dailyDatas;
    const auto it = std::find(pool.begin(), pool.end(), data);
    // An entry that isn't found also gives 0, the position of the time limit challenge, so the
    // result alone can't tell the two apart.
    return it == pool.end() ? 0 : static_cast<int>(it - pool.begin());
}

int DailyChallengeManager::GetOpenDay() const {
    return DaysSince(record_.lastestStartTime);
}

std::map<int, bool> DailyChallengeManager::GetDailySigningDict() const {
    std::map<int, bool> out;
    for (int day = 0; day < kCycleDays; ++day) out[day] = Contains(record_.signings, day);
    return out;
}

// Expects the day number used by GrantSigningReward, such as 7 for the chest, unlike signings,
// which counts days from 0.
bool DailyChallengeManager::IsRewardReceived(int day) const {
    return Contains(record_.reawrdedDays, day);
}

void DailyChallengeManager::MarkSigninPanelShown() {
    record_.isSigninPanelShown = true;
    Save();
}

int DailyChallengeManager::GetReallyGameType(const DailyData& data) {
    // Tells the three Mini_OverMax entries apart in analytics: maxType 7, 8 and 9 become 67, 68
    // and 69.
    if (data.gameType == static_cast<int>(GameType::Mini_OverMax)) return data.maxType + 60;
    return data.gameType;
}

void DailyChallengeManager::PlayGame(int index) {
    if (std::optional<DailyData> data = GetDailyData(index)) {
        PlayGame(*data);
    } else {
        QLog::Error("DailyChallengeManager: no challenge at pool position {0}", std::to_string(index));
    }
}

void DailyChallengeManager::PlayGame(const DailyData& data) {
    EventManager::TriggerEvent(PlayLogic::ON_ENTER_GAME);
    // Copied first: the round start may rebuild the pool the reference points into.
    const DailyData started = data;
    PlayLogic::Instance().Init(&started);
    const int really = GetReallyGameType(started);
    const int target = static_cast<int>(started.maxValue);
    // Starting a challenge that is already won is reported as a restart, in addition to the click
    // event below.
    if (started.success) {
        auto group = DotFactory::GetParamGroup();
        group->SetInt("gameType", really).SetInt("TargetNumber", target);
        DotManager::Dot(DotDefine::dc_restart, std::move(group));
    }
    switch (static_cast<GameType>(started.gameType)) {
        case GameType::Mini_TimeLimit:
            DotManager::Dot(DotDefine::click_timemode);
            break;
        case GameType::Mini_Shape:
            DotManager::Dot(DotDefine::click_map);
            break;
        case GameType::Mini_Crowded:
            DotManager::Dot(DotDefine::click_hard);
            break;
        default:
            break;
    }
    auto group = DotFactory::GetParamGroup();
    group->SetInt("gametype", really).SetInt("TargetNumber", target);
    DotManager::Dot(DotDefine::click_minigame, std::move(group));
    DotManager::Instance().CheckDotFirstMiniGame();
}

void DailyChallengeManager::MarkDailyChallengeSuccess(int index) {
    if (index < 0 || index >= static_cast<int>(record_.dailyDatas.size())) {
        QLog::Error("DailyChallengeManager: a win at pool position {0} outside the pool",
                    std::to_string(index));
        return;
    }
    if (!Contains(record_.successDailyDataIndexs, index)) record_.successDailyDataIndexs.push_back(index);
    DailyData& data = record_.dailyDatas[static_cast<std::size_t>(index)];
    // Signing and the events below happen once for each pool entry; winning it again ends here.
    if (data.success) return;
    data.success = true;
    data.currentValue = data.maxValue;
    switch (static_cast<GameType>(data.gameType)) {
        case GameType::Mini_TimeLimit:
            SendShapeEvent(DotDefine::dc_complete_time, data);
            break;
        case GameType::Mini_Shape:
            SendShapeEvent(DotDefine::dc_complete_shapes, data);
            break;
        case GameType::Mini_Crowded:
            SendShapeEvent(DotDefine::dc_complete_hard, data);
            break;
        default:
            break;
    }
    auto group = DotFactory::GetParamGroup();
    group->SetInt("ShapeType", data.gameShape)
        .SetInt("GameType", GetReallyGameType(data))
        .SetInt("TargetNumber", static_cast<int>(data.maxValue));
    DotManager::Dot(DotDefine::dc_complete_challenge, std::move(group));

    // This time keeps the cycle alive in RefreshCheck.
    record_.lastestSigningTime = DateTime::Now();
    // Two challenges won on one day enter the same day twice. Lookups only ask whether a day is
    // present, so duplicates don't alter them. The day must be added before ReportContinuousDays,
    // which measures the run from this list.
    record_.signings.push_back(GetOpenDay());
    ReportContinuousDays();
    auto stars = DotFactory::GetParamGroup();
    stars->SetInt("Stars", GetStarCount());
    DotManager::Dot(DotDefine::dc_star, std::move(stars));
    Save();
}

void DailyChallengeManager::MarkDailyChallengeFailed(int index) {
    const std::optional<DailyData> given = GetDailyData(index);
    if (!given) return;
    const int really = GetReallyGameType(*given);
    // Goes by game type rather than position and stops at the first won entry, so a failed replay
    // of a won challenge with a single entry sends nothing.
    for (const DailyData& data : record_.dailyDatas) {
        if (data.gameType != given->gameType) continue;
        if (data.success) break;
        switch (static_cast<GameType>(data.gameType)) {
            case GameType::Mini_TimeLimit:
                SendShapeEvent(DotDefine::dc_fail_time, data);
                break;
            case GameType::Mini_Shape:
                SendShapeEvent(DotDefine::dc_fail_shapes, data);
                break;
            case GameType::Mini_Crowded:
                SendShapeEvent(DotDefine::dc_fail_hard, data);
                break;
            default:
                break;
        }
        auto group = DotFactory::GetParamGroup();
        group->SetInt("ShapeType", data.gameShape)
            .SetInt("GameType", really)
            .SetInt("TargetNumber", static_cast<int>(data.maxValue));
        DotManager::Dot(DotDefine::dc_fail_challenge, std::move(group));
    }
}

void DailyChallengeManager::SetDailyChallengeCurrentValue(GameType type, int value) {
    for (DailyData& data : record_.dailyDatas) {
        if (data.gameType != static_cast<int>(type)) continue;
        // A replay can't lower the progress of a won challenge; it stays at the target or above.
        if (data.success) {
            data.currentValue = std::max(data.currentValue, data.maxValue);
            return;
        }
        // Progress is capped at the target. Mini_OverMax has three entries: with targets 7, 8 and
        // 9, a value of 8 stores 7, 8 and 8.
        data.currentValue = std::min(static_cast<float>(value), data.maxValue);
    }
    Save();
}

// Signs a zero-based day that was missed, in return for a rewarded video.
void DailyChallengeManager::UnlockSigning(int day, std::function<void()> onSuccess) {
    if (Contains(record_.signings, day)) {
        QLog::Error("Error, Has signing " + std::to_string(day));
        return;
    }
    AdManager::Instance().PlayRv(
        ERVType::Signing,
        [this, day, onSuccess = std::move(onSuccess)](bool success) {
            // Checked again because the day may have been signed while the video ran.
            if (!success || Contains(record_.signings, day)) return;
            record_.signings.push_back(day);
            ReportContinuousDays();
            if (onSuccess) onSuccess();
            // Saved after the callback, so changes it makes to the record are written too.
            Save();
        },
        [day] {
            auto group = DotFactory::GetParamGroup();
            // The event counts days from 1, so day 2 is sent as 3.
            group->SetInt("days", day + 1);
            DotManager::Dot(DotDefine::RV_save_signin, std::move(group));
        });
}

// Sends one event for each day by which the unbroken run has grown. Going from 0 to 2 sends
// dc_day2_signin and dc_day3_signin, which happens when a video fills day 1 between signed days 0
// and 2. The new end is remembered so that no day is sent twice.
void DailyChallengeManager::ReportContinuousDays() {
    const int end = std::max(ContinuousEnd(), 0);
    for (int j = oldContinuousDay; j < end; ++j) DotManager::Dot(fmt::format("dc_day{0}_signin", j + 2));
    oldContinuousDay = end;
}

void DailyChallengeManager::OpenDailyReward(int day) {
    UIPageManager::Instance().OpenPage("DailyChallengeRewardPanel", day);
    // Any day other than 3 is reported as the day 5 reward.
    DotManager::Dot(day == 3 ? DotDefine::dc_collect_signin3 : DotDefine::dc_collect_signin5);
    Save();
}

void DailyChallengeManager::OpenChest() {
    UIPageManager::Instance().OpenPage("DailyChallengeChestPanel");
    DotManager::Dot(DotDefine::dc_collect_signin7);
    Save();
}

// Pays a reward once per cycle and returns false if it was paid before; RefreshAll clears the paid
// days. Each entry in kinds adds multiplier items, so a multiplier of 2 gives two of each.
bool DailyChallengeManager::GrantSigningReward(int day, const std::vector<EPropType>& kinds, int multiplier) {
    if (IsRewardReceived(day)) {
        QLog::Warning("DailyChallengeManager: the reward of day " + std::to_string(day) + " was collected");
        return false;
    }
    for (EPropType kind : kinds) ItemsManager::Instance().AddProp(kind, multiplier);
    record_.reawrdedDays.push_back(day);
    Save();
    return true;
}

void DailyChallengeManager::AddSaveDiceNum() {
    // Position 5 is the Mini_OverMax entry with maxType 8. The count isn't capped at the target,
    // and it is written with the next Save.
    if (record_.dailyDatas.size() > 5) record_.dailyDatas[5].currentValue += 1;
}

void DailyChallengeManager::SetDailyChallengeMaxValue(GameType type, float value) {
    // Sets every entry of the type, so for Mini_OverMax all three get the same target. It lasts
    // for the day at most, since a new day's pool is built without the old values.
    for (DailyData& data : record_.dailyDatas)
        if (data.gameType == static_cast<int>(type)) data.maxValue = value;
    Save();
}

void DailyChallengeManager::ChangeShapeIcon(engine::Image& image, const DailyData& data) {
    // The shape number is padded to two digits to form the sprite name: shape 3 is "03".
    image.SetSprite(AtlasManager::Instance().GetSprite("Common", fmt::format("{:02}", data.gameShape)));
}

bool DailyChallengeManager::IsHardMode() {
    return UserDataManager::Instance().groupId > 2;
}

void DailyChallengeManager::Test() {
    // Moves the start of the cycle back one day, so the open day grows by 1. A restart that this
    // makes due happens at the next RefreshCheck, not here.
    record_.lastestStartTime = record_.lastestStartTime.AddDays(-1);
    Save();
}

}  // namespace quell
