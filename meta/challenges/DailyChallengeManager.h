#pragma once

#include <functional>
#include <map>
#include <optional>
#include <vector>

#include "core/manager/Manager.h"
#include "data/records/IRoundDailyChallenges.h"
#include "data/types/DailyData.h"
#include "data/types/DailyRecord.h"
#include "data/types/EPropType.h"
#include "data/types/GameType.h"

namespace engine {
class Image;
}  // namespace engine

namespace quell {

// The daily challenges: a seven-day sign-in calendar, a pool of eight definitions whose targets
// and variants follow the day of the year, the three offered during a cycle, the day's stars and
// the sign-in rewards of days 3, 5 and 7. The challenge rounds report their progress, wins and
// give-ups here by pool position. Saved under "daily_challenge". Main thread only.
class DailyChallengeManager : public Manager<DailyChallengeManager>, public IRoundDailyChallenges {
public:
    static constexpr const char* ON_DAILY_CHALLENGE_REFRESHED = "ON_DAILY_CHALLENGE_REFRESHED";
    static constexpr int kPoolSize = 8;
    static constexpr int kCycleDays = 7;

    // The pool position of the over-max challenge last started (4 to 6).
    int NowOverMaxIndex = 4;
    // The sealed dice to free in the chain round.
    int ChainMaxNum = 0;
    // The last day of the unbroken run of signed days from day 0 that analytics has heard of.
    int oldContinuousDay = -1;

    void OnInit() override;
    void OnDestroy() override;

    const DailyRecord& dailyRecord() const { return record_; }

    // The three definitions of the cycle, in display order; starts a new cycle when fewer are
    // stored.
    std::vector<DailyData> GetTodayGameDailyDatas();
    std::optional<DailyData> GetDailyData(int index) const override;
    // The pool position of a definition equal to the given one, 0 when there is none.
    int GetDailyDataIndex(const DailyData& data) const;
    int GetStarCount() const { return static_cast<int>(record_.successDailyDataIndexs.size()); }
    // Whole calendar days since the cycle started.
    int GetOpenDay() const;
    std::map<int, bool> GetDailySigningDict() const;
    bool IsRewardReceived(int day) const;
    bool IsSigninPanelShown() const { return record_.isSigninPanelShown; }
    void MarkSigninPanelShown();
    // The game type analytics reports: over-max challenges count from 60 by their dice value.
    static int GetReallyGameType(const DailyData& data);

    void PlayGame(const DailyData& data);
    void PlayGame(int index);
    void MarkDailyChallengeSuccess(int index);
    void MarkDailyChallengeFailed(int index);
    void SetDailyChallengeCurrentValue(GameType type, int value);
    // Signs a missed day after a rewarded video watched to the end.
    void UnlockSigning(int day, std::function<void()> onSuccess);
    // Open the reward pages of days 3 and 5 and the chest of day 7. The reward counts as taken
    // only once GrantSigningReward hands it out, so a page closed by a kill offers it again.
    void OpenDailyReward(int day);
    void OpenChest();
    // Gives each kind `multiplier` times and marks the day's reward as collected; false, with
    // nothing given, when it was already collected.
    bool GrantSigningReward(int day, const std::vector<EPropType>& kinds, int multiplier);

    void SetChainMaxNum(int count) { ChainMaxNum = count; }
    void AddSaveDiceNum();
    void SetDailyChallengeMaxValue(GameType type, float value);
    static void ChangeShapeIcon(engine::Image& image, const DailyData& data);
    static bool IsHardMode();
    // Moves the cycle's start one day back (a developer aid).
    void Test();

    // The day check of the start-up and of "ON_DAY_REFRESH".
    void RefreshCheck();
    void RefreshAll();
    void RefreshDailyChallenge(bool keep);

private:
    void OnDayRefresh();
    void Save();
    void ReportContinuousDays();
    int ContinuousEnd() const;
    static int DateKey(const DateTime& time);

    DailyRecord record_;
    bool listening_ = false;
};

}  // namespace quell
