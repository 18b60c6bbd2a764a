/*
 * Feeds small JSON texts to the table classes and checks row order, keys, defaults, error texts
 * and access to fields by name. Most tests call LoadData with a literal; the last ones write files
 * and call LoadDataFile, which puts the path in front of the error and registers the rows for
 * lookups through the manager. The shop sample serves both as a good load and as the earlier
 * content that a failed load must leave alone.
 */
#include <gtest/gtest.h>

#include <cctype>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "data/tables/TableAchievementDao.h"
#include "data/tables/TableDataManager.h"
#include "data/tables/TableDotDao.h"
#include "data/tables/TableItemDao.h"
#include "data/tables/TableLoadError.h"
#include "data/tables/TableRoundDifficultyDao.h"
#include "data/tables/TableShopDao.h"
#include "tests/data/tables/TablesFixture.h"

namespace quell {
namespace {

// The IDs run 7, 3, 5, so sorting by key would be noticed, and ID 7 carries the name "1", so
// mixing up the two keys would be too. The last row has a member the record does not know, which
// loading skips.
constexpr const char* kShop = R"([
  {"ID": 7, "ProductName": "1", "ProductType": 0, "Items": [[1, 3], [5, 2]], "Price": 1.99, "Label": "Starter"},
  {"ID": 3, "ProductName": "_adunlock", "ProductType": 1, "Items": [], "Price": 2.99},
  {"ID": 5, "ProductName": "2", "Items": [[2, 10]], "Unknown": "ignored"}
])";

// Reads the rows in the order GetAll gives them, without going through either key index.
std::vector<int> Ids(const TableShopDao& table) {
    std::vector<int> ids;
    for (const auto& row : table.GetAll()) ids.push_back(row->ID);
    return ids;
}

TEST(TableLoading, RecordsKeepFileOrderAndAreFoundByBothKeys) {
    TableShopDao shop;
    shop.LoadData(kShop);

    EXPECT_EQ(Ids(shop), (std::vector<int>{7, 3, 5}));
    ASSERT_NE(shop.GetById(7), nullptr);
    // Compares pointers, not contents: both indexes must lead to the same record.
    EXPECT_EQ(shop.GetById(7), shop.GetById("1"));
    EXPECT_EQ(shop.GetById("1")->StoreProductId(), "com.pipforge.quellbrook.puzzle1");
    EXPECT_EQ(shop.GetById("1")->Items, (std::vector<ItemPair>{{1, 3}, {5, 2}}));
    EXPECT_FLOAT_EQ(shop.GetById(7)->Price, 1.99f);
    EXPECT_EQ(shop.GetById("_adunlock")->ProductType, 1);
    EXPECT_EQ(shop.GetById(4), nullptr);
    // Text lookups search ProductName, so the text of an ID finds nothing.
    EXPECT_EQ(shop.GetById("7"), nullptr);
    EXPECT_EQ(shop.CachePrimaryInt().size(), 3u);
    EXPECT_EQ(shop.CachePrimary().size(), 3u);
}

TEST(TableLoading, MissingMembersKeepTheirDefaults) {
    TableAchievementDao achievements;
    // A null member counts as a missing one: desc stays empty instead of being refused as a wrong
    // type.
    achievements.LoadData(R"([{"achievementType": 2, "level": 3, "target": 50, "desc": null}])");
    TableDotDao dots;
    dots.LoadData(R"([{"name": "spinwheel", "firebase": 1, "thinkingdata": 1}])");

    auto row = achievements.GetById(9);  // level 3 + type 2 * 3
    ASSERT_NE(row, nullptr);
    EXPECT_TRUE(row->awards.empty());
    EXPECT_EQ(row->desc, "");
    EXPECT_EQ(row->target, 50);
    EXPECT_EQ(dots.GetById("spinwheel")->facebook, 0);
    EXPECT_EQ(dots.GetById("spinwheel")->thinkingdata, 1);
}

TEST(TableLoading, AnEmptyArrayGivesAnEmptyTable) {
    TableShopDao shop;
    // An empty array is a valid table, not an error; lookups by either key then give null.
    shop.LoadData("[]");
    EXPECT_TRUE(shop.GetAll().empty());
    EXPECT_EQ(shop.GetById(1), nullptr);
    EXPECT_EQ(shop.GetById("1"), nullptr);
}

TEST(TableLoading, RoundDifficultyRowsAreFoundByIdAndByItsText) {
    TableRoundDifficultyDao rows;
    rows.LoadData(
        R"([{"id": 1, "easyLevels": [0], "round": 0}, {"id": 12, "easyLevels": [40, 24], "round": 30}])");
    ASSERT_NE(rows.GetById(12), nullptr);
    // This record has no text key of its own, so the decimal text of its id serves as one, unlike
    // in the shop table.
    EXPECT_EQ(rows.GetById("12"), rows.GetById(12));
    EXPECT_EQ(rows.GetById(12)->easyLevels, (std::vector<int>{40, 24}));
    EXPECT_EQ(rows.GetById(12)->round, 30);
}

// One refused input. The first text names the case and also becomes the test's name, so it must be
// unique by its letters and digits alone.
struct BadFile {
    const char* what;
    const char* text;
    const char* message;  // part of the error's text
};

class TableLoadingFailure : public ::testing::TestWithParam<BadFile> {};

TEST_P(TableLoadingFailure, ThrowsAndKeepsWhatTheTableHad) {
    TableShopDao shop;
    // The good load comes first, so that there are rows to lose when the second one fails.
    shop.LoadData(kShop);
    try {
        shop.LoadData(GetParam().text);
        // Reached only when the bad text loads without an exception.
        FAIL() << "loaded " << GetParam().what;
    } catch (const TableLoadError& error) {
        EXPECT_NE(std::string(error.what()).find(GetParam().message), std::string::npos) << error.what();
    }
    // A load takes effect as a whole or not at all. With a repeated key the first row is fine by
    // itself, yet it must not replace the old rows.
    EXPECT_EQ(Ids(shop), (std::vector<int>{7, 3, 5}));
    EXPECT_NE(shop.GetById("_adunlock"), nullptr);
}

// The cases go from the whole text down to single members and keys. The value 4294967296 is 2 to
// the 32nd, which would turn into 0 if it were cut to 32 bits instead of being refused. A repeated
// number is reported bare and a repeated text in quotes, which tells the two indexes apart.
INSTANTIATE_TEST_SUITE_P(
    Files, TableLoadingFailure,
    ::testing::Values(
        BadFile{"broken JSON", R"([{"ID": 1,)", "not JSON"},
        BadFile{"an object", R"({"ID": 1})", "not a JSON array"},
        BadFile{"numbers", "[1, 2]", "record 0 is not a JSON object"},
        BadFile{"a text id", R"([{"ID": "1"}])", "member \"ID\": an int expected"},
        BadFile{"a fractional id", R"([{"ID": 2.5}])", "member \"ID\": an int expected"},
        BadFile{"an id out of range", R"([{"ID": 4294967296}])", "an int expected"},
        BadFile{"a number as name", R"([{"ID": 1, "ProductName": 1}])", "a text expected"},
        BadFile{"a pair of three", R"([{"ID": 1, "Items": [[1, 2, 3]]}])", "an [id, count] pair expected"},
        BadFile{"a price in text", R"([{"ID": 1, "Price": "1.99"}])", "a number expected"},
        BadFile{"a repeated ID", R"([{"ID": 1, "ProductName": "a"}, {"ID": 1, "ProductName": "b"}])",
                "duplicate key 1"},
        BadFile{"a repeated product name",
                R"([{"ID": 1, "ProductName": "a"}, {"ID": 2, "ProductName": "a"}])", "duplicate key \"a\""}),
    [](const auto& info) {
        // Parameter names in GoogleTest may not hold spaces, so those are dropped: "a text id"
        // becomes "atextid".
        std::string name;
        // The cast below matters because isalnum is undefined for negative char values.
        for (char c : std::string(info.param.what))
            if (std::isalnum(static_cast<unsigned char>(c))) name += c;
        return name;
    });

// The key is level plus three times the kind: 4 + 0 * 3 and 1 + 1 * 3 both give 4.
TEST(TableLoading, AchievementKeysRepeatAcrossKindsAreRefused) {
    // Level 4 of kind 0 collides with level 1 of kind 1.
    TableAchievementDao achievements;
    EXPECT_THROW(
        achievements.LoadData(R"([{"achievementType": 0, "level": 4}, {"achievementType": 1, "level": 1}])"),
        TableLoadError);
}

TEST(TableLoading, IndexesAreEmpty) {
    TableShopDao shop;
    shop.LoadData(kShop);
    EXPECT_EQ(TableShopDao::GetUnionKey("3", "4"), "3|4");
    // Lookups by secondary index give an empty result or null, not an exception. Even 7, which is
    // a primary key in the sample, is not found this way.
    EXPECT_TRUE(shop.GetByTwoIndex(3, 4).empty());
    EXPECT_EQ(shop.GetOneByTwoIndex(3, 4), nullptr);
    EXPECT_TRUE(shop.GetByOneIndex(7).empty());
    EXPECT_TRUE(shop.CacheOneIndex().empty());
    EXPECT_EQ(shop.GetFileName(), "");
}

TEST(TableLoading, PackedCellsSplitOnTheSeparator) {
    // The separator is two ampersands, so four in a row enclose an empty cell.
    EXPECT_EQ(TableItemDao::ParseData("a&&&&b"), (std::vector<std::string>{"a", "", "b"}));
    // Empty text is one empty cell, not zero cells.
    EXPECT_EQ(TableItemDao::ParseData(""), (std::vector<std::string>{""}));
    EXPECT_EQ(TableItemDao::ParseData<int>("1&&-2&&30"), (std::vector<int>{1, -2, 30}));
    EXPECT_EQ(TableItemDao::ParseData<float>("0.5&&2"), (std::vector<float>{0.5f, 2.0f}));
    EXPECT_THROW(TableItemDao::ParseData<int>("1&&x"), TableLoadError);
    // A trailing separator leaves an empty last cell, which is not a number and is refused like
    // "x".
    EXPECT_THROW(TableItemDao::ParseData<int>("1&&"), TableLoadError);
}

TEST(TableLoading, FieldsAreReadByName) {
    TableItemDao items;
    items.LoadData(R"([{"id": 2, "name": "Hammer", "icon": "item_hammer"}])");
    TableShopDao shop;
    shop.LoadData(kShop);

    EXPECT_EQ(items.GetById(2)->GetFiledValue("icon"), TableValue(std::string("item_hammer")));
    EXPECT_EQ(items.GetById(2)->GetFiledValue("id"), TableValue(2));
    // Field names are matched by case, and an unknown name gives an empty optional rather than an
    // error.
    EXPECT_EQ(items.GetById(2)->GetFiledValue("Icon"), std::nullopt);
    EXPECT_EQ(shop.GetById(7)->GetFiledValue("Items"), TableValue(std::vector<ItemPair>{{1, 3}, {5, 2}}));
}

using TableFiles = testing::TablesFixture;

// Turns the outcome of a load into text that can be compared, empty when it succeeds. Other
// exception types pass through and fail the test.
template <class Dao>
std::string LoadError(Dao& table, std::string_view path) {
    try {
        table.LoadDataFile(path);
    } catch (const TableLoadError& error) {
        return error.what();
    }
    return "";
}

TEST_F(TableFiles, LoadingAnotherGroupReplacesWhatLookupsFind) {
    UseOwnResources();
    WriteTable("RoundDifficulty1.json", R"([{"id": 1, "easyLevels": [0], "round": 0}])");
    WriteTable("RoundDifficulty2.json", R"([{"id": 1, "easyLevels": [40], "round": 0}])");

    TableRoundDifficultyDao group1;
    group1.LoadDataFile("Tables/RoundDifficulty1.json");
    // The manager was never handed this table object; loading from a file is what made its rows
    // visible there.
    EXPECT_EQ(TableDataManager::GetById_S<TableRoundDifficulty>(1)->easyLevels, std::vector<int>{0});

    auto group2 = std::make_unique<TableRoundDifficultyDao>();
    group2->LoadDataFile("Tables/RoundDifficulty2.json");
    group2.reset();  // the registered records outlive the table object
    // Both files use id 1, so the level 40 is what proves that the second file's row is the one
    // found.
    EXPECT_EQ(TableDataManager::GetById_S<TableRoundDifficulty>("1")->easyLevels, std::vector<int>{40});
    EXPECT_EQ(TableDataManager::GetCount<TableRoundDifficulty>(), 1u);
}

TEST_F(TableFiles, AMissingOrBrokenFileNamesItself) {
    UseOwnResources();
    WriteTable("Item.json", R"([{"id": 1}, {"id": 1}])");
    TableItemDao items;
    // Dot.json was not written, so the folder has no such file. The path in the message is the one
    // passed in.
    EXPECT_EQ(LoadError(items, "Tables/Dot.json"), "Tables/Dot.json: no such table file");
    EXPECT_EQ(LoadError(items, "Tables/Item.json"), "Tables/Item.json: duplicate key 1");
    // The path is reported as given, with its leading dots, not in a resolved form.
    EXPECT_EQ(LoadError(items, "../Tables/Item.json"), "../Tables/Item.json: no such table file");
}

}  // namespace
}  // namespace quell
