#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "core/manager/Manager.h"
#include "core/time/DateTime.h"
#include "data/tables/TableDot.h"
#include "data/time/IRoundCounter.h"
#include "services/analytics/DotPointers.h"
#include "services/analytics/IDotGameView.h"

namespace quell {

// Every analytics event of the game goes through here: the Dot table row of the name says which
// services receive it; "GroupId" and "TypeId" are added to every event. Beside dispatch it keeps
// the player's analytics counters and first-time flags in "file_dot.es3" and raises the milestone
// events when a counter reaches one of its marks. Main thread only.
//
//   auto group = DotFactory::GetParamGroup();
//   group->SetInt("Position", 1);
//   DotManager::Dot(DotDefine::click_challenge, std::move(group));
class DotManager : public Manager<DotManager> {
public:
    // Routing of a name without a row: the metrics and tracking services.
    static const TableDot DEFAULT_DOT;
    // Round counts that raise "startround" + the count.
    static const std::vector<int> fireRounds;

    // The dispatch forms take the parameter or group and give it back to its pool.
    static void Dot(std::string_view name);
    static void Dot(std::string_view name, DotParamPtr param);
    static void Dot(std::string_view name, DotParamGroupPtr group);
    // Sent under `name`, routed by the row of `templateName`.
    static void DotTemplate(std::string_view templateName, std::string_view name);

    // Not owned; null puts the stand-in back.
    void SetGameView(const IDotGameView* view);
    const IDotGameView& gameView() const { return *gameView_; }

    // The analytics' count of rounds, for the progress upload.
    class RoundCounter final : public IRoundCounter {
    public:
        explicit RoundCounter(const DotManager& dots) : dots_(dots) {}
        int totalPlayCount() const override;

    private:
        const DotManager& dots_;
    };
    IRoundCounter& roundCounter() { return roundCounter_; }

    DotManager();

    void OnInit() override;
    void OnPause(bool paused) override;
    void OnDestroy() override;

    // Cleared by the play logic at the first main-mode start; not stored.
    bool isFirstPlay = true;

    // -1 outside the main mode, else the main-mode rounds started.
    int GetCohortRound() const;
    // Whole days from midnight of the first-launch day to now.
    int GetAnalyseDays() const;
    bool IsFirstOpenDay() const;
    // Fewer than 8 whole days since the first-launch moment.
    bool IsDay7NewUser() const;
    bool ShouldHandChallenge() const;
    void CheckDotFirstMiniGame();
    // The round-start event, after the mode's init state counted the round.
    void NotifyPlayCount();
    // A server copy was restored: set and stored, nothing raised.
    void ResumeTotalPlayCount(int count);
    void ResumeGuideStep(int step);
    // Reports the bucket of days since the first launch once it grows.
    void DotLoginDays();
    // The new calendar day: the daily counters go back to 0.
    void OnDayRefresh();

    bool RespinUser() const { return _respinUser; }
    void SetRespinUser(bool value);
    bool FirstOpen() const { return firstOpen; }
    void SetFirstOpen(bool value);
    bool FirstOpenMiniGame() const { return firstOpenMiniGame; }
    void SetFirstOpenMiniGame(bool value);
    bool NewRegister() const { return newRegister; }
    void SetNewRegister(bool value);
    bool UnlockChallenge() const { return unlockChallenge; }
    void SetUnlockChallenge(bool value);
    int GuideStep() const { return guideStep; }
    // Only a step beyond the current one is taken.
    void SetGuideStep(int step);
    int ItemUsedOneDay() const { return itemUsedOneDay; }
    void SetItemUsedOneDay(int value);
    int TotalPlayCount() const { return totalPlayCount; }
    void SetTotalPlayCount(int value);
    int TotalMainPlayCount() const { return totalMainPlayCount; }
    void SetTotalMainPlayCount(int value);
    const DateTime& FirstOpenTime() const { return firstOpenTime; }
    int LoginDays() const { return loginDays; }
    int ShowRatePanelCount() const { return showRatePanelCount; }
    void SetShowRatePanelCount(int value);
    int Time24hRvPlayed() const { return time24hRvPlayed; }
    void SetTime24hRvPlayed(int value);
    int TotalRvPlayed() const { return totalRvPlayed; }
    void SetTotalRvPlayed(int value);
    int Time24hStartRound() const { return time24hStartRound; }
    void SetTime24hStartRound(int value);
    int ChallengeNoticeCount() const { return challengeNoticeCount; }
    void SetChallengeNoticeCount(int value);
    int NewRecordPanelTimes() const { return _newRecordPanelTimes; }
    void SetNewRecordPanelTimes(int value);

    // The bucket of whole days since the first launch: 1 to 6, then 7, 14, 30, 60, 90, 120, 180
    // and every 30 days up to 360.
    static int LoginDayBucket(int days);

private:
    static void Dispatch(std::string_view lookupName, std::string_view name, DotParamGroupPtr group);
    // Stores an int counter when it changed; false when it did not.
    bool StoreIfChanged(int& field, std::string_view key, int value);
    void LoadGroupAndType();
    // Whole days from the start of the first-launch day to now.
    int DaysSinceFirstOpenDay() const;

    bool _respinUser = false;
    bool firstOpen = true;
    bool firstOpenMiniGame = true;
    bool newRegister = true;
    int guideStep = -1;
    bool unlockChallenge = false;
    int itemUsedOneDay = 0;
    int totalPlayCount = 0;
    int totalMainPlayCount = 0;
    DateTime firstOpenTime;
    int loginDays = 0;
    int showRatePanelCount = 0;
    int time24hRvPlayed = 0;
    int totalRvPlayed = 0;
    int time24hStartRound = 0;
    int challengeNoticeCount = 0;
    int _newRecordPanelTimes = 0;

    NullDotGameView nullView_;
    const IDotGameView* gameView_ = &nullView_;
    RoundCounter roundCounter_{*this};
    bool listening_ = false;
};

}  // namespace quell
