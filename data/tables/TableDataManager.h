#pragma once

#include <cstddef>
#include <exception>
#include <memory>
#include <stdexcept>
#include <string>
#include <string_view>

#include "core/log/QLog.h"
#include "core/manager/Manager.h"
#include "core/text/TypeName.h"
#include "data/tables/StaticTableDao.h"
#include "data/tables/TableAchievementDao.h"
#include "data/tables/TableDailyBonusDao.h"
#include "data/tables/TableDataBase.h"
#include "data/tables/TableDotDao.h"
#include "data/tables/TableItemDao.h"
#include "data/tables/TableNotificationDao.h"
#include "data/tables/TablePageDao.h"
#include "data/tables/TableShopDao.h"
#include "data/tables/TableUILayerDao.h"

namespace quell {

// Loads the static tables at start-up and looks records up by record type alone:
//   auto item = TableDataManager::GetById_S<TableItem>(2);
//   auto dot = TableDataManager::GetById_S<TableDot>("spinwheel");
// The tables live for the whole run. Main thread only.
class TableDataManager : public Manager<TableDataManager> {
public:
    // Loads the eight start-up tables in their fixed order. A table that fails to load is skipped
    // so the others still load; afterwards one TableLoadError naming every failed file is thrown.
    void OnInit() override;

    // The record with that key in the registered table of T, or none. The flag is accepted and
    // not used. A record type without a registered table logs an error and gives none.
    template <class T>
    TableRow<T> GetById(int key, bool warningIfDoesntContain) const;
    template <class T>
    TableRow<T> GetById(std::string_view key, bool warningIfDoesntContain) const;
    template <class T>
    static TableRow<T> GetById_S(int key) {
        return Instance().template GetById<T>(key, true);
    }
    template <class T>
    static TableRow<T> GetById_S(std::string_view key) {
        return Instance().template GetById<T>(key, true);
    }

    // Makes the table the one its record type is looked up in; replaces an earlier one.
    template <class T>
    static void SetStaticData(const TableDataBase<T>& table) {
        table.Register();
    }
    // Records in the registered table of T; 0 when none is registered.
    template <class T>
    static std::size_t GetCount() {
        return StaticTableDao<T>::list ? StaticTableDao<T>::list->size() : 0;
    }

    // The achievement row of a kind at a zero-based level; levels above 2 read the third level.
    TableRow<TableAchievement> GetAchievementTable(int achievementType, int level) const;

    std::unique_ptr<TablePageDao> tablePageDao;
    std::unique_ptr<TableUILayerDao> tableUILayerDao;
    std::unique_ptr<TableItemDao> tableItemDao;
    std::unique_ptr<TableDailyBonusDao> tableDailyBonusDao;
    std::unique_ptr<TableDotDao> tableDotDao;
    std::unique_ptr<TableNotificationDao> tableNotificationDao;
    std::unique_ptr<TableShopDao> tableShopDao;
    std::unique_ptr<TableAchievementDao> _tableAchievementDao;

private:
    static void LogLookupError(std::string_view key, std::string_view failure);
};

template <class T>
TableRow<T> TableDataManager::GetById(int key, bool) const {
    const auto& map = StaticTableDao<T>::dicKeyInt;
    if (!map) {
        LogLookupError(std::to_string(key), "no table of " + TypeName<T>() + " is loaded");
        return nullptr;
    }
    auto found = map->find(key);
    return found == map->end() ? nullptr : found->second;
}

template <class T>
TableRow<T> TableDataManager::GetById(std::string_view key, bool) const {
    try {
        const auto& map = StaticTableDao<T>::dicKeyString;
        if (!map) throw std::logic_error("no table of " + TypeName<T>() + " is loaded");
        auto found = map->find(key);
        return found == map->end() ? nullptr : found->second;
    } catch (const std::exception& failure) {
        LogLookupError(key, failure.what());
        return nullptr;
    }
}

}  // namespace quell
