#pragma once

#include <map>
#include <string_view>

#include "core/manager/Manager.h"
#include "data/types/EPropType.h"

namespace quell {

// The player's personal records of the main game: the best score ever and of today, the most
// merges in one round, the longest combo, and the boosters used by kind. Written through to
// "file_challenge.es3" on every change; today's best goes back to 0 at each new calendar day.
// Sends the analytics milestones of these records. Main thread only.
class ChallengeManager : public Manager<ChallengeManager> {
public:
    void OnInit() override;
    void OnDestroy() override;

    void OnDayRefresh();

    void RecordHighestScore(int score);
    void RecordTodayScore(int score);
    // A server copy was restored: taken as it is.
    void ResumeHighestScore(int score);
    void RecordOneRoundMerge(int mergeCount);
    void RecordComboCount(int comboCount);
    void RecordOneRoundTime(int time);
    void RecordItemUsed(EPropType kind, int count);

    int GetHighestScoreRecord() const { return highestScore; }
    int GetTodayScoreRecord() const { return todayScore; }
    int GetOneRoundMergeRecord() const { return oneRoundMerge; }
    int GetComboCountRecord() const { return comboRecord; }
    int GetOneRoundTimeRecord() const { return oneRoundTime; }
    int GetItemUsedCountByType(EPropType kind) const;
    int GetTotalPropUsed() const;

private:
    // Sets and stores the record when the value beats it.
    static void RecordIfGreater(int& record, std::string_view key, int value);

    int highestScore = 0;
    int todayScore = 0;
    int oneRoundTime = 0;
    int oneRoundMerge = 0;
    int comboRecord = 0;
    std::map<EPropType, int> itemUsedDict;
    bool listening_ = false;
};

}  // namespace quell
