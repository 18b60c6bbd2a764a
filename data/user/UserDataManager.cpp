/*
 * Loads the player's saved counters and flags into fields at init; from then on getters answer
 * from memory, and setters update both the field and the user storage. Returning from a pause runs
 * the day check, which compares the saved login with today, resets the daily counters and then
 * fires the refresh event. Group and type stand apart: they are not cached in this class's fields
 * but read from PlayerPrefs on request and drawn at random when missing.
 */
#include "data/user/UserDataManager.h"

#include <limits>

#include "core/events/EventManager.h"
#include "core/prefs/PlayerPrefs.h"
#include "core/random/SharedRandom.h"
#include "core/time/TimeUtils.h"
#include "data/storage/StorageManager.h"

namespace quell {

namespace {

constexpr std::string_view kTimeLastLogin = "time_last_login";
constexpr std::string_view kTimeLastQuit = "time_last_quit";
constexpr std::string_view kLastRateTime = "item_last_rate_time";
constexpr std::string_view kGroupKey = "group";
constexpr std::string_view kTypeKey = "type";

StorageManager& Storage() {
    return StorageManager::Instance();
}

// The "add" button flag of a booster kind; empty for kinds that have none.
std::string_view PropAddKey(EPropType type) {
    switch (type) {
        case EPropType::Undo:
            return "undo_add_clicked";
        case EPropType::Hammer:
            return "hammer_add_clicked";
        case EPropType::Magnet:
            return "magnet_add_clicked";
        case EPropType::NextDice:
            return "next_dice_add_clicked";
        default:
            // None and Diamond end up here. Both callers test for the empty key, so for these
            // kinds the flag reads as false and marking it does nothing.
            return {};
    }
}

// Whole calendar days from the start of `since`'s day to `now`.
std::int64_t CalendarDaysSince(const DateTime& since, const DateTime& now) {
    // Only `since` is cut back to its midnight, so the result changes at midnight and not after 24
    // hours. From 23:50 to 00:10 the next day is 24 h 10 min after the day's start, giving 1; from
    // 00:10 to 23:50 on the same day gives 0.
    return (now - TimeUtils::GetDayStartDateTime(since)).Days();
}

}  // namespace

void UserDataManager::OnInit() {
    Manager::OnInit();
    InitHistoryValues();
}

void UserDataManager::OnPause(bool paused) {
    Manager::OnPause(paused);
    if (paused) {
        SetTimeLastQuit(DateTime::Now());
    } else {
        // The app may have stayed in the background past midnight, so the day is checked on return
        // and not just at start-up.
        CheckDayRefresh();
    }
}

void UserDataManager::SaveStamp(std::string_view key, const DateTime& time) {
    Storage().SetUserLongValue(key, TimeUtils::GetTimeStamp(time));
}

DateTime UserDataManager::LoadStamp(std::string_view key) {
    // Stamps are 64-bit; earlier versions kept them as 32-bit ints, which still read.
    constexpr std::int64_t missing = std::numeric_limits<std::int64_t>::min();
    std::int64_t stamp = Storage().GetUserLongValue(key, missing);
    // The lowest 64-bit value marks a missing entry, so a saved stamp of 0 is still taken as real.
    // With neither form present the stamp is 0, which makes a first start look like a login long
    // ago, so the next CheckDayRefresh counts a new day.
    if (stamp == missing) stamp = Storage().GetUserIntValue(key, 0);
    return TimeUtils::GetDateTime(stamp);
}

// Assigns the fields directly, so loading doesn't write the values back; the rate time is the
// exception. The defaults here are what a new player starts with, such as one wheel spin and the
// guide flag set. Each key must match the one its setter writes.
void UserDataManager::InitHistoryValues() {
    StorageManager& storage = Storage();
    currentScore = storage.GetUserIntValue("score_current", 0);
    nextScore = storage.GetUserIntValue("score_next", 0);
    wheelRemainTimes = storage.GetUserIntValue("wheel_maintain_number", 1);
    timeLastLogin = LoadStamp(kTimeLastLogin);
    timeLastQuit = LoadStamp(kTimeLastQuit);
    hasGuide = storage.GetUserBoolValue("has_guide", true);
    isFiretPlayChain = storage.GetUserBoolValue("is_FirstPlayChain", true);
    // Through the setter from a blank field, so a first start writes its "now" as the last offer.
    lastRateTime = DateTime();
    SetLastRateTime(storage.GetUserDateTimeValue(kLastRateTime, DateTime::Now()));
    todayPlayCount = storage.GetUserIntValue("today_play_count", 0);
    totalPlayDay = storage.GetUserIntValue("total_play_day", 0);
    boughtStartPack = storage.GetUserBoolValue("bought_start_pack", false);
    todayPackPopCount = storage.GetUserIntValue("today_pack_pop_count", 0);
    totalPackPopCount = storage.GetUserIntValue("total_pack_pop_count", 0);
    packPopCd = storage.GetUserIntValue("pack_pop_cd", 0);
    vipButtonClicked = storage.GetUserIntValue("vip_button_clicked", 0);
    todayNewGameRvPopCount = storage.GetUserIntValue("today_new_game_rv_pop", 0);
    newGameRvPopCd = storage.GetUserIntValue("new_game_rv_pop_cd", 0);
    _playDay = storage.GetUserIntValue("play_day", 0);
}

void UserDataManager::CheckDayRefresh() {
    const DateTime now = DateTime::Now();
    // A device clock set back gives zero or less, so nothing is reset until the calendar passes
    // the saved login day again.
    if (CalendarDaysSince(timeLastLogin, now) <= 0) return;
    // The login moves forward before anything else, so a listener of the event below that calls
    // CheckDayRefresh again returns at the check above instead of counting the day twice.
    timeLastLogin = now;
    SaveStamp(kTimeLastLogin, now);
    SetWheelRemainTimes(1);
    // Counts days on which the game was opened, not days elapsed: after five days away the total
    // still rises by one.
    SetTotalPlayDay(totalPlayDay + 1);
    SetTodayPlayCount(0);
    SetTodayPackPopCount(0);
    SetVipButtonClicked(0);
    // Saved with the others: a restart later today must not bring yesterday's count back.
    SetTodayNewGameRvPopCount(0);
    SetPlayDay(_playDay + 1);
    // Fired last, so listeners read the counters already reset and saved.
    EventManager::TriggerEvent(ON_DAY_REFRESH);
}

void UserDataManager::ResumeLoginTime(const DateTime& dateTime) {
    // Assigned directly because SetTimeLastQuit refuses to go backwards, and a restored time may
    // be older than the device's own.
    timeLastLogin = dateTime;
    timeLastQuit = dateTime;
    // Saved too, so that the next start sees the restored login and not the replaced one.
    SaveStamp(kTimeLastLogin, timeLastLogin);
    SaveStamp(kTimeLastQuit, timeLastQuit);
    // If the restored login falls on an earlier day, this moves it on to now, resets the daily
    // counters and fires the refresh event.
    CheckDayRefresh();
}

// Asking has a side effect: a true answer stores now as the last offer, so a second call on the
// same day returns false. An offer made on Monday can recur on Wednesday at the earliest, and then
// only once todayPlayCount has reached 2. InitHistoryValues stamps a first start as an offer, so
// new players wait too.
bool UserDataManager::CheckPopRatePanel() {
    const DateTime now = DateTime::Now();
    if (CalendarDaysSince(lastRateTime, now) >= 2 && todayPlayCount >= 2) {
        SetLastRateTime(now);
        return true;
    }
    return false;
}

bool UserDataManager::IsPropAddClicked(EPropType type) {
    const std::string_view key = PropAddKey(type);
    return !key.empty() && Storage().GetUserBoolValue(key, false);
}

void UserDataManager::MarkPropAddClicked(EPropType type) {
    const std::string_view key = PropAddKey(type);
    if (!key.empty()) Storage().SetUserBoolValue(key, true);
}

void UserDataManager::SetCurrentScore(int score) {
    currentScore = score;
    Storage().SetUserIntValue("score_current", score);
}

void UserDataManager::SetNextScore(int score) {
    nextScore = score;
    Storage().SetUserIntValue("score_next", score);
}

void UserDataManager::SetWheelRemainTimes(int times) {
    wheelRemainTimes = times;
    Storage().SetUserIntValue("wheel_maintain_number", times);
}

void UserDataManager::SetTimeLastQuit(const DateTime& time) {
    // Equal or earlier times are dropped without saving, so a clock set back cannot lower the
    // stored quit time.
    if (time <= timeLastQuit) return;
    timeLastQuit = time;
    SaveStamp(kTimeLastQuit, time);
}

void UserDataManager::SetLastRateTime(const DateTime& time) {
    if (time == lastRateTime) return;
    lastRateTime = time;
    Storage().SetUserDateTimeValue(kLastRateTime, time);
}

void UserDataManager::SetHasGuide(bool value) {
    if (value == hasGuide) return;
    hasGuide = value;
    Storage().SetUserBoolValue("has_guide", value);
}

void UserDataManager::SetIsFiretPlayChain(bool value) {
    if (value == isFiretPlayChain) return;
    isFiretPlayChain = value;
    Storage().SetUserBoolValue("is_FirstPlayChain", value);
}

void UserDataManager::SetTodayPlayCount(int value) {
    if (value == todayPlayCount) return;
    todayPlayCount = value;
    Storage().SetUserIntValue("today_play_count", value);
}

void UserDataManager::SetTotalPlayDay(int value) {
    if (value == totalPlayDay) return;
    totalPlayDay = value;
    Storage().SetUserIntValue("total_play_day", value);
}

void UserDataManager::SetBoughtStartPack(bool value) {
    boughtStartPack = value;
    Storage().SetUserBoolValue("bought_start_pack", value);
}

void UserDataManager::SetTodayPackPopCount(int value) {
    todayPackPopCount = value;
    Storage().SetUserIntValue("today_pack_pop_count", value);
}

void UserDataManager::SetTotalPackPopCount(int value) {
    totalPackPopCount = value;
    Storage().SetUserIntValue("total_pack_pop_count", value);
}

void UserDataManager::SetPackPopCd(int value) {
    packPopCd = value;
    Storage().SetUserIntValue("pack_pop_cd", value);
}

void UserDataManager::SetVipButtonClicked(int value) {
    vipButtonClicked = value;
    Storage().SetUserIntValue("vip_button_clicked", value);
}

void UserDataManager::SetTodayNewGameRvPopCount(int value) {
    todayNewGameRvPopCount = value;
    Storage().SetUserIntValue("today_new_game_rv_pop", value);
}

void UserDataManager::SetNewGameRvPopCd(int value) {
    newGameRvPopCd = value;
    Storage().SetUserIntValue("new_game_rv_pop_cd", value);
}

void UserDataManager::SetPlayDay(int value) {
    _playDay = value;
    Storage().SetUserIntValue("play_day", value);
}

void UserDataManager::SetGroup(int id) {
    PlayerPrefs::SetInt(kGroupKey, id);
}

void UserDataManager::SetType(int id) {
    PlayerPrefs::SetInt(kTypeKey, id);
}

int UserDataManager::GetGroup() {
    // -1 stands for "not stored", so a group saved as -1 would be drawn anew. A drawn group is
    // stored at once, and later calls return the same one.
    const int group = PlayerPrefs::GetInt(kGroupKey, -1);
    return group == -1 ? GetRandomGroup() : group;
}

int UserDataManager::GetTypeId() {
    const int type = PlayerPrefs::GetInt(kTypeKey, -1);
    return type == -1 ? GetRandomType() : type;
}

int UserDataManager::GetRandomGroup() {
    // The upper bound is exclusive, so Range(1, 5) yields 1 to 4; the type draw below yields 1 to
    // 5 in the same way.
    const int group = SharedRandom::Get().Range(1, 5);
    SetGroup(group);
    return group;
}

int UserDataManager::GetRandomType() {
    const int type = SharedRandom::Get().Range(1, 6);
    SetType(type);
    return type;
}

// Draws both afresh and overwrites what is stored, unlike GetGroup and GetTypeId, which keep an
// existing value.
void UserDataManager::GetRandomId() {
    GetRandomGroup();
    GetRandomType();
}

}  // namespace quell
