#pragma once

#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "core/manager/Manager.h"
#include "core/procedure/IPageOpener.h"
#include "data/tables/TableAchievement.h"
#include "data/tables/TableTypes.h"
#include "data/types/AchievementData.h"
#include "data/types/AchievementType.h"
#include "meta/achievements/IAchievementAwards.h"

namespace quell {

// The long-term achievements: six kinds of counted actions, each with three levels whose targets
// and awards come from the Achievement table. A level whose target is met is announced once with
// a medal tip; its awards are collected once, on the achievement page. After the third collection
// a kind is complete and stops counting. Kept under "achievement_data". Main thread only.
class AchievementSystemManager : public Manager<AchievementSystemManager> {
public:
    static constexpr int MAX_LEVEL = 3;
    static constexpr int kKindCount = 6;
    static constexpr std::string_view kTipPage = "AchievementTipPanel";

    AchievementSystemManager();
    ~AchievementSystemManager() override;

    // Null puts the stand-ins back, which only log the tip or the award.
    void SetPageOpener(std::unique_ptr<IPageOpener> pages);
    void SetAwards(std::unique_ptr<IAchievementAwards> awards);

    void OnInit() override;

    void RecordAchievement(AchievementType kind, int count);
    // multiplier: 1, or 2 after a rewarded video.
    void AcceptAchievementAward(AchievementType kind, int multiplier);
    bool IsAchievementReached(AchievementType kind) const;
    bool IsAllAwardsAccepted(AchievementType kind) const;
    bool HasAnyAchievementReward() const;
    std::optional<AchievementData> GetAchievementData(AchievementType kind) const;
    void SaveData();

    // What the achievement table lacks: a row for each kind at each of its three levels, each with
    // a target above 0. Empty when sound; checked at start-up and before the achievement page opens.
    static std::vector<std::string> ContentProblems();

private:
    // The row of the kind at a zero-based level; a missing row is logged.
    static TableRow<TableAchievement> Row(AchievementType kind, int level);

    std::map<AchievementType, AchievementData> _achievementDataDict;
    std::unique_ptr<IPageOpener> pages_;
    std::unique_ptr<IAchievementAwards> awards_;
};

}  // namespace quell
