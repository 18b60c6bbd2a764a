#pragma once

#include <cstdint>
#include <string_view>

#include "core/manager/Manager.h"
#include "core/time/DateTime.h"
#include "data/types/EPropType.h"

namespace quell {

// The player's everyday counters and flags: the running main round's scores, today's wheel spins,
// the day counters, the offers' pop-up counters and cool-downs, the tutorial and first-play flags
// and the rate-us timing. Every change is written through to "file_userdata.es3" at once. The day
// refresh notices a new calendar day, resets the daily counters and fires "ON_DAY_REFRESH".
//
// Times are saved as Unix stamps of the instant, so they read back as the same moment in any zone.
// Main thread only.
class UserDataManager : public Manager<UserDataManager> {
public:
    static constexpr std::string_view ON_DAY_REFRESH = "ON_DAY_REFRESH";

    UserDataManager() = default;

    int userId = 0;   // not used
    int groupId = 0;  // difficulty group 1 to 4, set at start-up by its users
    int typeId = 0;   // player type 1 to 5, set at start-up
    int ChainIndex = -1;

    void OnInit() override;
    void OnPause(bool paused) override;

    // Loads every saved field.
    void InitHistoryValues();
    // The day refresh: runs when the lobby refreshes, on every return from the background and when
    // a server copy is restored.
    void CheckDayRefresh();
    // A server copy was restored: its last login becomes ours.
    void ResumeLoginTime(const DateTime& dateTime);
    // Whether to offer the rate-us panel now (then it counts as offered).
    bool CheckPopRatePanel();
    // Whether the player has tapped a booster's "add" button (undo, hammer, magnet, next dice).
    bool IsPropAddClicked(EPropType type);
    void MarkPropAddClicked(EPropType type);

    int GetCurrentScore() const { return currentScore; }
    void SetCurrentScore(int score);
    int GetNextScore() const { return nextScore; }
    void SetNextScore(int score);
    int GetWheelRemainTimes() const { return wheelRemainTimes; }
    void SetWheelRemainTimes(int times);

    const DateTime& TimeLastLogin() const { return timeLastLogin; }
    const DateTime& TimeLastQuit() const { return timeLastQuit; }
    // Only ever moves forward.
    void SetTimeLastQuit(const DateTime& time);
    const DateTime& LastRateTime() const { return lastRateTime; }
    void SetLastRateTime(const DateTime& time);

    // These save only when the value changes.
    bool HasGuide() const { return hasGuide; }
    void SetHasGuide(bool value);
    bool IsFiretPlayChain() const { return isFiretPlayChain; }
    void SetIsFiretPlayChain(bool value);
    int TodayPlayCount() const { return todayPlayCount; }
    void SetTodayPlayCount(int value);
    int TotalPlayDay() const { return totalPlayDay; }
    void SetTotalPlayDay(int value);

    // These always save.
    bool BoughtStartPack() const { return boughtStartPack; }
    void SetBoughtStartPack(bool value);
    int TodayPackPopCount() const { return todayPackPopCount; }
    void SetTodayPackPopCount(int value);
    int TotalPackPopCount() const { return totalPackPopCount; }
    void SetTotalPackPopCount(int value);
    int PackPopCd() const { return packPopCd; }
    void SetPackPopCd(int value);
    int VipButtonClicked() const { return vipButtonClicked; }
    void SetVipButtonClicked(int value);
    int TodayNewGameRvPopCount() const { return todayNewGameRvPopCount; }
    void SetTodayNewGameRvPopCount(int value);
    int NewGameRvPopCd() const { return newGameRvPopCd; }
    void SetNewGameRvPopCd(int value);
    int PlayDay() const { return _playDay; }
    void SetPlayDay(int value);

    // Group and type live in the stored preferences "group" and "type"; a missing one is drawn
    // (group 1 to 4, type 1 to 5) and stored.
    static void SetGroup(int id);
    static void SetType(int id);
    static int GetGroup();
    static int GetTypeId();
    static int GetRandomGroup();
    static int GetRandomType();
    static void GetRandomId();

private:
    void SaveStamp(std::string_view key, const DateTime& time);
    DateTime LoadStamp(std::string_view key);

    int currentScore = 0;
    int nextScore = 0;
    int wheelRemainTimes = 1;
    DateTime timeLastLogin;
    DateTime timeLastQuit;
    bool hasGuide = true;
    bool isFiretPlayChain = true;
    DateTime lastRateTime;
    int todayPlayCount = 0;
    int totalPlayDay = 0;
    bool boughtStartPack = false;
    int todayPackPopCount = 0;
    int totalPackPopCount = 0;
    int packPopCd = 0;
    int vipButtonClicked = 0;
    int todayNewGameRvPopCount = 0;
    int newGameRvPopCd = 0;
    int _playDay = 0;
};

}  // namespace quell
