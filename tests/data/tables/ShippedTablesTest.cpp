/*
 * Loads the resource tables through the table manager and checks the content that other code looks
 * up: key ranges, references from one table to another, and fields that must not be empty. The
 * fixture constructor runs the start-up load, so a test body begins with the tables in place. Rows
 * are then reached either through the manager's table members, to walk a whole table, or through
 * GetById_S and GetCount, which choose the table by record type. The round difficulty groups are
 * the exception: the first test loads them itself.
 */
#include <gtest/gtest.h>

#include <initializer_list>
#include <set>
#include <string>
#include <utility>

#include "data/tables/TableDataManager.h"
#include "data/tables/TableRoundDifficultyDao.h"
#include "tests/data/tables/TablesFixture.h"

namespace quell {
namespace {

// The tables that ship in resources/Tables: they load, keep their key rules, and hold what the
// game relies on.
class ShippedTables : public testing::TablesFixture {
protected:
    // OnInit throws a TableLoadError when a start-up table is missing or broken, so one bad file
    // fails the tests here before their bodies run.
    ShippedTables() { TableDataManager::Instance().OnInit(); }
    TableDataManager& tables = TableDataManager::Instance();
};

TEST_F(ShippedTables, StartUpTablesAndEveryDifficultyGroupLoad) {
    // The load already ran in the constructor, so a complaint it logged would be among the
    // captured lines by now.
    EXPECT_TRUE(log.lines.empty());
    for (int group = 1; group <= 4; ++group) {
        // Loading a file also replaces the rows registered for the record type, so lookups by type
        // would see the latest group. Reading from the local table object keeps the checks on the
        // group just loaded.
        TableRoundDifficultyDao rows;
        EXPECT_NO_THROW(rows.LoadDataFile("Tables/RoundDifficulty" + std::to_string(group) + ".json"));
        // Has to stop the test, because front() on an empty table is undefined.
        ASSERT_FALSE(rows.GetAll().empty()) << group;
        EXPECT_EQ(rows.GetAll().front()->round, 0) << group;
        // Starts below round 0 so that the first row passes. Rounds must rise strictly: 0, 30, 30
        // would fail at the third row.
        int lastRound = -1;
        for (const auto& row : rows.GetAll()) {
            EXPECT_FALSE(row->easyLevels.empty()) << group << "/" << row->id;
            EXPECT_GT(row->round, lastRound) << group << "/" << row->id;
            lastRound = row->round;
        }
    }
}

TEST_F(ShippedTables, ItemsAreTheFiveKindsWithIcons) {
    // Keys are unique, so five rows plus five successful lookups of ids 1 to 5 leave no room for
    // another id.
    ASSERT_EQ(tables.tableItemDao->GetAll().size(), 5u);
    for (int id = 1; id <= 5; ++id) {
        auto item = TableDataManager::GetById_S<TableItem>(id);
        ASSERT_NE(item, nullptr) << id;
        EXPECT_FALSE(item->icon.empty()) << id;
        EXPECT_EQ(item->name.find(' '), std::string::npos) << "a node name: " << item->name;
    }
}

TEST_F(ShippedTables, PagesOpenOnLayersThatExist) {
    for (const char* page : {"BGPanel", "LobbyPanel", "PrivacyPanel", "UILoading"})
        EXPECT_NE(TableDataManager::GetById_S<TablePage>(page), nullptr) << page;
    // A page refers to its layer by id; a layer id without a row would give null here.
    for (const auto& page : tables.tablePageDao->GetAll())
        EXPECT_NE(TableDataManager::GetById_S<TableUILayer>(page->layer), nullptr) << page->id;
    EXPECT_NE(TableDataManager::GetById_S<TableUILayer>(3), nullptr);
    EXPECT_NE(TableDataManager::GetById_S<TableUILayer>(4), nullptr);
    std::set<std::string> names;
    // The lookups above go by layer id, so checking for a name takes a pass over the rows.
    for (const auto& layer : tables.tableUILayerDao->GetAll()) names.insert(layer->name);
    EXPECT_TRUE(names.count("GT_HeadBoard"));
}

// Same range as the ids the item test requires. If the item table gains a kind, both places have
// to change, or grants of the new kind fail here.
bool IsItemKind(int id) {
    return id >= 1 && id <= 5;
}

TEST_F(ShippedTables, WheelSectorsGrantOneOrTwoItems) {
    const auto& sectors = tables.tableDailyBonusDao->GetAll();
    EXPECT_GE(sectors.size(), 2u);
    for (const auto& sector : sectors) {
        EXPECT_GT(sector->probability, 0) << sector->id;
        EXPECT_GE(sector->items.size(), 1u) << sector->id;
        EXPECT_LE(sector->items.size(), 2u) << sector->id;
        for (const ItemPair& item : sector->items) EXPECT_TRUE(IsItemKind(item.id) && item.count > 0);
    }
}

TEST_F(ShippedTables, EveryAchievementKindHasThreeRisingLevels) {
    EXPECT_EQ(TableDataManager::GetCount<TableAchievement>(), 18u);
    for (int kind = 0; kind < 6; ++kind) {
        // Restarts for each kind, so targets are compared within one kind, and the first level
        // must already be above 0.
        int lastTarget = 0;
        for (int level = 0; level < 3; ++level) {
            // The level passed in counts from 0 while the stored one counts from 1: kind 1, level
            // 0 finds key 4. The 18 lookups thus cover keys 1 to 18.
            auto row = tables.GetAchievementTable(kind, level);
            ASSERT_NE(row, nullptr) << kind << "/" << level;
            EXPECT_GT(row->target, lastTarget) << kind << "/" << level;
            lastTarget = row->target;
            EXPECT_FALSE(row->awards.empty()) << kind << "/" << level;
            for (const ItemPair& award : row->awards) EXPECT_TRUE(IsItemKind(award.id) && award.count > 0);
        }
    }
}

TEST_F(ShippedTables, NotificationsAreNumberedWithoutGaps) {
    const std::size_t count = TableDataManager::GetCount<TableNotification>();
    EXPECT_GE(count, 1u);
    // With as many lookups as rows, a gap shows up: ids 1, 2 and 4 give a count of 3, and the
    // lookup of "3" fails.
    for (std::size_t id = 1; id <= count; ++id) {
        auto row = TableDataManager::GetById_S<TableNotification>(std::to_string(id));
        ASSERT_NE(row, nullptr) << id;
        EXPECT_FALSE(row->title.empty() || row->content.empty()) << id;
    }
}

TEST_F(ShippedTables, TheShopSellsEveryProductThePanelsName) {
    for (int key = 1; key <= 18; ++key) {
        // The text key is the product name, not the numeric ID, so the number has to be turned
        // into text first.
        auto product = TableDataManager::GetById_S<TableShop>(std::to_string(key));
        ASSERT_NE(product, nullptr) << key;
        EXPECT_FALSE(product->Items.empty()) << key;
        EXPECT_GT(product->Price, 0.0f) << key;
    }
    auto noAds = TableDataManager::GetById_S<TableShop>("_adunlock");
    ASSERT_NE(noAds, nullptr);
    EXPECT_EQ(noAds->StoreProductId(), "com.pipforge.quellbrook.puzzle_adunlock");
    EXPECT_EQ(TableDataManager::GetById_S<TableShop>("auto_sub_weekly"), nullptr);
    // The booster rows show the count of their first item, for the booster of their row.
    for (auto [first, kind] : std::initializer_list<std::pair<int, int>>{{3, 2}, {7, 1}, {11, 3}, {15, 5}})
        for (int key = first; key < first + 4; ++key)
            EXPECT_EQ(TableDataManager::GetById_S<TableShop>(std::to_string(key))->Items.front().id, kind)
                << key;
}

TEST_F(ShippedTables, AnalyticsRoutingRowsExist) {
    // An exact count: adding or removing a routing row means changing it here as well.
    EXPECT_EQ(TableDataManager::GetCount<TableDot>(), 216u);
    for (const char* name :
         {"facebook_tempalte", "showRvTotal", "clicknoitx", "login_180D", "levelx", "RV_extralife",
          "clicknumber", "clickdice", "classicdice", "useChocolate", "time24hstartround10", "time24hRV16",
          "time24hbooster13", "login_6D", "startround160", "level400", "level12000", "click_purchase"})
        EXPECT_NE(TableDataManager::GetById_S<TableDot>(name), nullptr) << name;
}

}  // namespace
}  // namespace quell
