/*
 * Counts actions per achievement kind, announces each level whose target is met and hands out its
 * awards on request. In each entry Reached is the number of levels announced and Level the number
 * collected. RecordAchievement moves Reached forward, and AcceptAchievementAward moves Level
 * forward one step at a time. Both save the whole map, which OnInit loads. Tips and awards leave
 * through two replaceable interfaces that are never null.
 */
#include "meta/achievements/AchievementSystemManager.h"

#include <string>

#include "core/log/QLog.h"
#include "data/storage/StorageManager.h"
#include "data/tables/TableDataManager.h"
#include "meta/achievements/AchievementTipPanelData.h"
#include "services/analytics/DotDefine.h"
#include "services/analytics/DotFactory.h"
#include "services/analytics/DotManager.h"

namespace quell {

namespace {

// Stands in until the game sets the page manager: the tip is only logged.
class LoggingPageOpener final : public IPageOpener {
public:
    void OpenPage(std::string_view pageId, std::any) override {
        QLog::Warning("No page opener for the achievements: " + std::string(pageId) + " not shown");
    }
    void ClosePage(std::string_view) override {}
};

// The level is sent as stored, counted from 0.
void DotAchievement(std::string_view name, AchievementType kind, int level) {
    DotParamGroupPtr group = DotFactory::GetParamGroup();
    group->SetInt("achievement_type", static_cast<int>(kind)).SetInt("achievement_level", level);
    DotManager::Dot(name, std::move(group));
}

}  // namespace

AchievementSystemManager::AchievementSystemManager()
    : pages_(std::make_unique<LoggingPageOpener>()), awards_(std::make_unique<LoggingAchievementAwards>()) {}

AchievementSystemManager::~AchievementSystemManager() = default;

// The fallback keeps pages_ non-null, which RecordAchievement relies on when it opens the tip
// without a check.
void AchievementSystemManager::SetPageOpener(std::unique_ptr<IPageOpener> pages) {
    pages_ = pages ? std::move(pages) : std::make_unique<LoggingPageOpener>();
}

void AchievementSystemManager::SetAwards(std::unique_ptr<IAchievementAwards> awards) {
    awards_ = awards ? std::move(awards) : std::make_unique<LoggingAchievementAwards>();
}

void AchievementSystemManager::OnInit() {
    Manager::OnInit();
    // Table problems are only logged and start-up goes on; a kind without a row simply can't be
    // reached at that level.
    for (const std::string& problem : ContentProblems()) QLog::Error("Achievement table: " + problem);
    std::optional<StorageManager::AchievementMap> stored = StorageManager::Instance().GetAchievementData();
    if (stored) {
        // Stored data is taken as it is. A kind absent from it gets its entry at its first
        // RecordAchievement.
        _achievementDataDict = std::move(*stored);
        return;
    }
    _achievementDataDict.clear();
    // With nothing stored, every kind starts at zero and the map is saved at once, so the next
    // start finds it.
    for (int kind = 0; kind < kKindCount; ++kind)
        _achievementDataDict[static_cast<AchievementType>(kind)] = AchievementData{};
    SaveData();
}

std::vector<std::string> AchievementSystemManager::ContentProblems() {
    std::vector<std::string> problems;
    for (int kind = 0; kind < kKindCount; ++kind)
        for (int level = 0; level < MAX_LEVEL; ++level) {
            // The table is asked with a zero-based level, while the message counts levels from 1:
            // level 0 is reported as "level 1".
            TableRow<TableAchievement> row = TableDataManager::Instance().GetAchievementTable(kind, level);
            const std::string where = "kind " + std::to_string(kind) + " level " + std::to_string(level + 1);
            if (!row)
                problems.push_back("no row for " + where);
            else if (row->target <= 0)
                problems.push_back("the target of " + where + " is " + std::to_string(row->target) +
                                   ", not above 0");
        }
    return problems;
}

TableRow<TableAchievement> AchievementSystemManager::Row(AchievementType kind, int level) {
    TableRow<TableAchievement> row =
        TableDataManager::Instance().GetAchievementTable(static_cast<int>(kind), level);
    if (!row)
        QLog::Error("No achievement row for kind " + std::to_string(static_cast<int>(kind)) + " at level " +
                    std::to_string(level));
    return row;
}

void AchievementSystemManager::RecordAchievement(AchievementType kind, int count) {
    auto found = _achievementDataDict.find(kind);
    if (found != _achievementDataDict.end()) {
        // A kind with all its levels collected stops here, so its count no longer grows and
        // nothing is saved.
        if (found->second.Level >= MAX_LEVEL) return;
        // The count runs on across levels and isn't reset by a collection, so targets are totals.
        // With targets 10 and 25, a player who collects at 12 needs 13 more.
        found->second.Count += count;
    } else {
        found = _achievementDataDict.emplace(kind, AchievementData{count, 0, 0}).first;
    }
    AchievementData& data = found->second;
    // Targets grow with the level, so the first one not met ends the walk.
    for (int l = data.Reached; l < MAX_LEVEL; ++l) {
        TableRow<TableAchievement> row = Row(kind, l);
        if (!row || data.Count < row->target) break;
        ++data.Reached;
        DotAchievement(DotDefine::achivements, kind, data.Level);
        pages_->OpenPage(kTipPage, AchievementTipPanelData{kind, data.Level});
    }
    SaveData();
}

void AchievementSystemManager::AcceptAchievementAward(AchievementType kind, int multiplier) {
    // This check also proves that the entry exists, that Level is below MAX_LEVEL and that its row
    // is found, so at() and row-> below need no checks of their own.
    if (!IsAchievementReached(kind)) return;
    AchievementData& data = _achievementDataDict.at(kind);
    TableRow<TableAchievement> row = Row(kind, data.Level);
    // The multiplier applies to each award: a count of 3 with multiplier 2 adds 6.
    for (const ItemPair& award : row->awards)
        awards_->AddProp(static_cast<EPropType>(award.id), award.count * multiplier);
    DotAchievement(multiplier > 1 ? DotDefine::showrv_achievements : DotDefine::collect_RWachivements, kind,
                   data.Level);
    // Raised after the row lookup and the event, since both need the level being collected. If
    // Count already meets the next target, that level can be collected straight away.
    ++data.Level;
    SaveData();
}

// Looks at the first uncollected level, not at Reached, so it stays true until that level's awards
// are taken. An unknown or completed kind gives false.
bool AchievementSystemManager::IsAchievementReached(AchievementType kind) const {
    auto found = _achievementDataDict.find(kind);
    if (found == _achievementDataDict.end() || found->second.Level >= MAX_LEVEL) return false;
    TableRow<TableAchievement> row = Row(kind, found->second.Level);
    return row && found->second.Count >= row->target;
}

bool AchievementSystemManager::IsAllAwardsAccepted(AchievementType kind) const {
    auto found = _achievementDataDict.find(kind);
    return found != _achievementDataDict.end() && found->second.Level >= MAX_LEVEL;
}

bool AchievementSystemManager::HasAnyAchievementReward() const {
    for (const auto& [kind, data] : _achievementDataDict)
        if (IsAchievementReached(kind)) return true;
    return false;
}

std::optional<AchievementData> AchievementSystemManager::GetAchievementData(AchievementType kind) const {
    auto found = _achievementDataDict.find(kind);
    if (found == _achievementDataDict.end()) return std::nullopt;
    return found->second;
}

void AchievementSystemManager::SaveData() {
    StorageManager::Instance().SaveAchievementData(_achievementDataDict);
}

}  // namespace quell
