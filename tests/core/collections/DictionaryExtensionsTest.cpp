/*
 * Checks helpers that add, remove, look up, print, merge and convert the entries of
 * dictionary-like containers. They are templates, used here with std::map, std::unordered_map and
 * OrderedDictionary, which keeps insertion order and so gives the printed text a fixed form. A
 * refused add or a failed lookup logs only on request, while a failed cast logs unasked and
 * returns what it had converted so far. A CapturedLog gathers the lines that the tests count and
 * compare.
 */
#include "core/collections/DictionaryExtensions.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <any>
#include <cctype>
#include <map>
#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

#include "tests/support/CapturedLog.h"

namespace quell {
namespace {

using testing::CapturedLog;
using Dict = OrderedDictionary<std::string, int>;

TEST(DictionaryExtensions, ForceAddUpsertsAndForceRemoveIgnoresMissingKeys) {
    std::unordered_map<std::string, int> dict;
    DictionaryExtensions::ForceAdd(dict, "a", 1);
    // The second add overwrites: the size stays 1 and the value becomes 2.
    DictionaryExtensions::ForceAdd(dict, "a", 2);
    EXPECT_EQ(dict.size(), 1u);
    EXPECT_EQ(dict["a"], 2);
    DictionaryExtensions::ForceRemove(dict, "b");
    DictionaryExtensions::ForceRemove(dict, "a");
    EXPECT_TRUE(dict.empty());
}

TEST(DictionaryExtensions, SafeAddKeepsTheStoredValueAndLogsOnlyWhenAsked) {
    Dict dict{{"k", 1}};
    CapturedLog log;
    DictionaryExtensions::SafeAdd(dict, "k", 2, false);
    EXPECT_TRUE(log.lines.empty());
    DictionaryExtensions::SafeAdd(dict, "k", 3, true, "ctx");
    // The pair form follows the same rule as SafeAdd but words its message differently.
    DictionaryExtensions::AddKeyValuePair(dict, std::pair<std::string, int>("k", 4), true, "pair");
    DictionaryExtensions::AddKeyValuePair(dict, std::pair<std::string, int>("n", 5), true, "pair");
    // The attempts with 2, 3 and 4 all leave the first value in place.
    EXPECT_EQ(dict["k"], 1);
    EXPECT_EQ(dict["n"], 5);
    // The silent attempt and the successful add of "n" write nothing, so two of the four calls
    // log.
    ASSERT_EQ(log.lines.size(), 2u);
    EXPECT_EQ(
        log.lines[0].second,
        "Error: Attempt to add a key \"k\" to dictionary failed because it already existed. (CONTEXT: ctx)");
    EXPECT_EQ(log.lines[1].second,
              "Error: Attempt to add a key value pair with key \"k\" to dictionary failed because it already "
              "existed. (CONTEXT: pair)");
    EXPECT_EQ(log.lines[0].first, engine::LogLevel::Error);
}

TEST(DictionaryExtensions, SafeGetGivesTheDefaultAndLogsOnlyWhenAsked) {
    std::map<int, std::string> dict{{1, "one"}};
    CapturedLog log;
    EXPECT_EQ(DictionaryExtensions::SafeGet(dict, 1, std::string("none")), "one");
    EXPECT_EQ(DictionaryExtensions::SafeGet(dict, 2, std::string("none")), "none");
    EXPECT_TRUE(log.lines.empty());
    // Logging does not change the result: the default still comes back.
    EXPECT_EQ(DictionaryExtensions::SafeGet(dict, 2, std::string("none"), true, "here"), "none");
    ASSERT_EQ(log.lines.size(), 1u);
    EXPECT_EQ(
        log.lines[0].second,
        "Error: Attempt to get a key \"2\" from dictionary failed because it doesn't exist. (CONTEXT: here)");
}

TEST(DictionaryExtensions, ListAddsSkipOrAcceptDuplicatesAndLogWhenAsked) {
    OrderedDictionary<std::string, std::vector<int>> dict;
    DictionaryExtensions::ForceAddList(dict, "a", 1);
    DictionaryExtensions::ForceAddList(dict, "a", 1);
    DictionaryExtensions::ForceAddList(dict, "a", 2);
    // The trailing true allows duplicates. Of the four adds only the second is skipped, which
    // leaves 1, 2, 2.
    DictionaryExtensions::ForceAddList(dict, "a", 2, true);
    EXPECT_EQ(dict["a"], (std::vector<int>{1, 2, 2}));

    CapturedLog log;
    DictionaryExtensions::ForceListAdd(dict, "a", 1, false, true, "c");
    EXPECT_EQ(dict["a"], (std::vector<int>{1, 2, 2}));
    // A duplicate that is accepted is still reported, so both adds of 1 log a line and the new 9
    // does not.
    DictionaryExtensions::ForceListAdd(dict, "a", 1, true, true, "c");
    EXPECT_EQ(dict["a"], (std::vector<int>{1, 2, 2, 1}));
    DictionaryExtensions::ForceListAdd(dict, "a", 9, true, true, "c");  // new element: no message
    ASSERT_EQ(log.lines.size(), 2u);
    EXPECT_EQ(
        log.lines[0].second,
        "Error: Attempt to add a key \"a\"  value \"1\" to dictionary failed because it already existed. "
        "(CONTEXT: c)");
}

TEST(DictionaryExtensions, ANullListIsReplacedWhereItStands) {
    OrderedDictionary<std::string, std::unique_ptr<std::vector<std::string>>> dict;
    // The key exists but its list is null, so the add has to create the list before it can append.
    dict.emplace("first", nullptr);
    dict.emplace("second", std::make_unique<std::vector<std::string>>());
    DictionaryExtensions::ForceAddList(dict, "first", std::string("x"));
    DictionaryExtensions::ForceAddList(dict, "third", std::string("y"));
    ASSERT_NE(dict["first"], nullptr);
    EXPECT_EQ(*dict["first"], std::vector<std::string>{"x"});
    // The order shows that "first" was filled in place; erasing and adding it again would have
    // moved it behind "second".
    EXPECT_EQ(DictionaryExtensions::PrintKeys(dict), "{first, second, third}");
}

TEST(DictionaryExtensions, PrintsKeysValuesAndPairsInTheDictionarysOrder) {
    // "b" goes in before "a", so sorted output would differ from the expected text.
    Dict dict{{"b", 2}, {"a", 1}};
    EXPECT_EQ(DictionaryExtensions::PrintKeys(dict), "{b, a}");
    EXPECT_EQ(DictionaryExtensions::PrintValues(dict), "{2, 1}");
    EXPECT_EQ(DictionaryExtensions::PrintKeyValuePairs(dict), "{b:2, a:1}");
    EXPECT_EQ(DictionaryExtensions::PrintKeyValuePairs(Dict{}), "{}");
    // An empty std::any prints as nothing after the colon, and a bool prints as True, not as 1.
    OrderedDictionary<std::string, std::any> objects{
        {"n", std::any()}, {"t", std::any(true)}, {"s", std::any(std::string("v"))}};
    EXPECT_EQ(DictionaryExtensions::PrintKeyValuePairs(objects), "{n:, t:True, s:v}");
}

TEST(DictionaryExtensions, MergeKeepsAllOfTheFirstThenTheNewKeysOfTheSecond) {
    using Objects = OrderedDictionary<std::string, std::any>;
    // Both dictionaries hold "x". The first one's value 1 wins over 2, and "y" is appended after
    // it.
    Objects a{{"x", 1}};
    Objects b{{"x", 2}, {"y", 3}};
    Objects merged = DictionaryExtensions::MergeDictionaries(a, b);
    ASSERT_EQ(merged.size(), 2u);
    EXPECT_EQ(merged.begin()->first, "x");
    EXPECT_EQ(std::any_cast<int>(merged["x"]), 1);
    EXPECT_EQ(std::next(merged.begin())->first, "y");
    EXPECT_EQ(std::any_cast<int>(merged["y"]), 3);
}

TEST(DictionaryExtensions, CastStopsAtTheFirstEntryThatDoesNotConvert) {
    // "d" would convert, but it stands after "c", where the cast stops, so the result holds only
    // "a" and "b".
    OrderedDictionary<std::string, std::any> dict{{"a", 1}, {"b", 2}, {"c", std::string("three")}, {"d", 4}};
    CapturedLog log;
    auto ints = DictionaryExtensions::CastDictionary<std::string, int>(dict);
    EXPECT_EQ(DictionaryExtensions::PrintKeyValuePairs(ints), "{a:1, b:2}");
    EXPECT_EQ(log.Count(engine::LogLevel::Error, "Cannot cast dictionary types"), 1);

    // A null value stays null where the new type can hold it.
    OrderedDictionary<std::string, std::any> withNull{{"a", std::any()}, {"b", 5}};
    auto anys = DictionaryExtensions::CastDictionary<std::string, std::any>(withNull);
    EXPECT_EQ(anys.size(), 2u);
}

// The virtual destructor makes these types polymorphic, which testing a pointer's dynamic type
// requires.
struct Shape {
    virtual ~Shape() = default;
};
struct Square : Shape {};
struct Circle : Shape {};

TEST(DictionaryExtensions, CastTestsPointersForTheirDynamicType) {
    Square s1, s2;
    Circle c;
    // std::map goes through the keys in order, so the circle comes last, after three entries that
    // pass. The null at 3 is kept as null and does not count as a failed conversion.
    std::map<int, Shape*> shapes{{1, &s1}, {2, &s2}, {3, nullptr}, {4, &c}};
    CapturedLog log;
    auto squares = DictionaryExtensions::CastDictionary<int, Square*>(shapes);
    ASSERT_EQ(squares.size(), 3u);
    EXPECT_EQ(squares[1], &s1);
    EXPECT_EQ(squares[3], nullptr);
    EXPECT_EQ(log.lines.size(), 1u);
}

// Treats strings that differ only in case as equal, so "a" and "A" are a single key in a map
// ordered by it.
struct CaseInsensitiveLess {
    bool operator()(const std::string& a, const std::string& b) const {
        return std::lexicographical_compare(a.begin(), a.end(), b.begin(), b.end(),
                                            [](char x, char y) { return std::tolower(x) < std::tolower(y); });
    }
};

TEST(DictionaryExtensions, CastThrowsWhenTwoKeysBecomeOne) {
    OrderedDictionary<std::string, int> dict{{"a", 1}, {"A", 2}};
    using Folded = std::map<std::string, int, CaseInsensitiveLess>;
    // The source holds two keys and the result can hold one, so the cast throws instead of
    // dropping an entry. The extra parentheses keep the commas of the template arguments from
    // splitting the macro's argument.
    EXPECT_THROW((DictionaryExtensions::CastDictionary<std::string, int, Folded>(dict)),
                 std::invalid_argument);
}

}  // namespace
}  // namespace quell
