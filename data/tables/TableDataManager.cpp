/*
 * Loads the start-up tables, registers each under its record type for lookup, and only then
 * reports the load failures together. Achievement rows are reached through an id computed from
 * kind and level.
 */
#include "data/tables/TableDataManager.h"

#include <algorithm>

#include "data/tables/TableLoadError.h"

namespace quell {

namespace {

template <class Dao>
void Load(std::unique_ptr<Dao>& field, std::string_view path, std::string& failures) {
    // Created before the load, so the pointer is set even when loading throws and OnInit can
    // dereference it.
    field = std::make_unique<Dao>();
    try {
        field->LoadDataFile(path);
    } catch (const std::exception& error) {
        if (!failures.empty()) failures += "; ";
        failures += error.what();
    }
}

}  // namespace

void TableDataManager::OnInit() {
    ManagerBase::OnInit();
    std::string failures;
    Load(tablePageDao, "Tables/Page.json", failures);
    Load(tableUILayerDao, "Tables/UILayer.json", failures);
    Load(tableItemDao, "Tables/Item.json", failures);
    Load(tableDailyBonusDao, "Tables/DailyBonus.json", failures);
    Load(tableDotDao, "Tables/Dot.json", failures);
    Load(tableNotificationDao, "Tables/Notification.json", failures);
    Load(tableShopDao, "Tables/Shop.json", failures);
    Load(_tableAchievementDao, "Tables/Achievement.json", failures);

    SetStaticData(*tablePageDao);
    SetStaticData(*tableUILayerDao);
    SetStaticData(*tableItemDao);
    SetStaticData(*tableDailyBonusDao);
    SetStaticData(*tableDotDao);
    SetStaticData(*tableNotificationDao);
    SetStaticData(*tableShopDao);
    SetStaticData(*_tableAchievementDao);

    // Thrown last, so that one bad file does not keep the other tables from being registered.
    if (!failures.empty()) throw TableLoadError(failures);
}

TableRow<TableAchievement> TableDataManager::GetAchievementTable(int achievementType, int level) const {
    // Ids start at 1 with three rows per kind: kind 1 at level 5 gives 2 + 3 + 1 = 6.
    return GetById<TableAchievement>(std::min(2, level) + achievementType * 3 + 1, true);
}

void TableDataManager::LogLookupError(std::string_view key, std::string_view failure) {
    QLog::Error("{0}--表错误!!!! 重新打表...{1}", key, failure);
}

}  // namespace quell
