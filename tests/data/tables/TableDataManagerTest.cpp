/*
 * Checks how the table manager answers lookups when rows, keys or whole tables are absent, and how
 * the start-up load behaves when some files are broken. The manager is one shared instance whose
 * lookups choose a table by record type. Most tests therefore load what they need first, while the
 * test of an unregistered type uses a record of its own that no other test can have loaded.
 */
#include <gtest/gtest.h>

#include <string>
#include <tuple>

#include "data/tables/TableDataManager.h"
#include "data/tables/TableLoadError.h"
#include "data/tables/TableRecord.h"
#include "tests/data/tables/TablesFixture.h"

namespace quell {
namespace {

// A record type no table is ever registered for.
struct NeverLoaded : TableRecord<NeverLoaded> {
    // No fields are needed, since a row of this type is never read.
    static constexpr auto Fields() { return std::tuple{}; }
};

using TableDataManagerTest = testing::TablesFixture;

TEST_F(TableDataManagerTest, AchievementLevelsAreZeroBasedAndCappedAtTheThird) {
    UseOwnResources();
    std::string rows = "[";
    // Builds 18 rows whose target spells out their origin: kind 1, level 3 gives 13. The size
    // check puts a comma before each object but the first, when the text is still just the
    // bracket.
    for (int type = 0; type < 6; ++type)
        for (int level = 1; level <= 3; ++level)
            rows += (rows.size() > 1 ? "," : "") + std::string("{\"achievementType\":") +
                    std::to_string(type) + ",\"level\":" + std::to_string(level) +
                    ",\"target\":" + std::to_string(type * 10 + level) + "}";
    WriteTable("Achievement.json", rows + "]");
    TableAchievementDao achievements;
    achievements.LoadDataFile("Tables/Achievement.json");
    auto& tables = TableDataManager::Instance();

    EXPECT_EQ(tables.GetAchievementTable(1, 0)->target, 11);  // key 4
    EXPECT_EQ(tables.GetAchievementTable(1, 2)->target, 13);  // key 6
    // Level 7 is capped to the third. Without the cap the key would be 8 + 1 * 3 = 11, a row of
    // kind 3.
    EXPECT_EQ(tables.GetAchievementTable(1, 7)->target, 13);
    EXPECT_EQ(tables.GetAchievementTable(5, 2)->target, 53);  // key 18
    // Kind 6 leads to key 19, past the last row, and gives null.
    EXPECT_EQ(tables.GetAchievementTable(6, 0), nullptr);
}

TEST_F(TableDataManagerTest, AnUnregisteredRecordTypeLogsAndGivesNone) {
    EXPECT_EQ(TableDataManager::GetById_S<NeverLoaded>("x"), nullptr);
    EXPECT_EQ(TableDataManager::GetById_S<NeverLoaded>(3), nullptr);
    EXPECT_EQ(TableDataManager::GetCount<NeverLoaded>(), 0u);
    EXPECT_EQ(log.Count(engine::LogLevel::Error,
                        "x--表错误!!!! 重新打表...no table of quell::(anonymous "
                        "namespace)::NeverLoaded is loaded"),
              1)
        << (log.lines.empty() ? "" : log.lines.front().second);
}

TEST_F(TableDataManagerTest, AMissingKeyIsNoFailure) {
    TableDataManager::Instance().OnInit();
    // Drops whatever the start-up load logged, so that the final check judges the two lookups
    // alone.
    log.lines.clear();
    EXPECT_EQ(TableDataManager::GetById_S<TableDot>("no_such_event"), nullptr);
    EXPECT_EQ(TableDataManager::GetById_S<TableItem>(99), nullptr);
    EXPECT_TRUE(log.lines.empty());
}

TEST_F(TableDataManagerTest, BrokenStartUpTablesAreAllNamedAndTheOthersStillLoad) {
    UseOwnResources();
    // Shop is left out here and Dot is never written, so these two are the ones that fail below.
    for (const char* name : {"Page", "UILayer", "Item", "DailyBonus", "Notification", "Achievement"})
        WriteTable(std::string(name) + ".json", "[]");
    // Overwrites the empty array from the loop; this row later proves that a good table loads
    // beside broken ones.
    WriteTable("Item.json", R"([{"id": 5, "name": "NextDice"}])");
    WriteTable("Shop.json", R"([{"ID": 1, "ProductName": "1"}, {"ID": 2, "ProductName": "1"}])");
    auto& tables = TableDataManager::Instance();

    try {
        tables.OnInit();
        FAIL() << "start-up loading passed over broken tables";
    } catch (const TableLoadError& error) {
        // Compares the whole text, so the order in which the failures are joined is fixed too.
        EXPECT_STREQ(error.what(),
                     "Tables/Dot.json: no such table file; Tables/Shop.json: duplicate key \"1\"");
    }
    EXPECT_EQ(TableDataManager::GetById_S<TableItem>(5)->name, "NextDice");
    // An earlier test in the same process may have loaded a good shop table; its rows must not be
    // found after this failed load.
    EXPECT_EQ(TableDataManager::GetCount<TableShop>(), 0u);
    EXPECT_EQ(TableDataManager::GetById_S<TableDot>("spinwheel"), nullptr);
    ASSERT_NE(tables._tableAchievementDao, nullptr);
}

}  // namespace
}  // namespace quell
