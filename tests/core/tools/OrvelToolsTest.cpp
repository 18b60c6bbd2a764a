/*
 * Covers helpers for containers, their text form, casts and type checks. The recurring question is
 * what a call changes: some helpers edit the caller's container, some return a new one, and
 * RemoveList does either depending on a flag. Null, empty and out-of-range inputs are tested next
 * to the normal ones, because the answer varies between a fallback value, a logged error and an
 * exception.
 */
#include "core/tools/OrvelTools.h"

#include <gtest/gtest.h>

#include <array>
#include <list>
#include <map>
#include <optional>
#include <queue>
#include <string>
#include <vector>

#include "core/random/ScriptedRandom.h"
#include "engine/object/TypeRegistry.h"
#include "tests/support/CapturedLog.h"

namespace quell {
namespace {

using testing::CapturedLog;

TEST(OrvelTools, GetRandomPicksTheDrawnIndex) {
    std::vector<std::string> one{"only"};
    // Starts at a value that no draw can give, so the 0 below must have been written by the call.
    int index = -1;
    EXPECT_EQ(OrvelTools::GetRandom(one, index), "only");
    EXPECT_EQ(index, 0);

    ScriptedRandom random({2});
    ScopedRandom scope(random);
    std::vector<int> list{10, 20, 30};
    EXPECT_EQ(OrvelTools::GetRandom(list, index), 30);
    EXPECT_EQ(index, 2);
    // The upper bound of the request is exclusive: {0, 3} covers the indices 0 to 2.
    EXPECT_EQ(random.intRequests().back(), (std::pair<int, int>{0, 3}));

    std::vector<int> empty;
    EXPECT_THROW(OrvelTools::GetRandom(empty, index), std::out_of_range);
    // The index held 2 from the draw before. It is set to 0 even though the call throws, so a
    // caller that catches the exception must not take it for a valid position.
    EXPECT_EQ(index, 0);
}

TEST(OrvelTools, RemoveListWithAndWithoutSaving) {
    std::vector<int> a{1, 2, 2, 3};
    const std::vector<int> b{2};
    // Without saving, every element equal to an entry of b is dropped from the result, both 2s
    // here, and a stays as it was.
    EXPECT_EQ(OrvelTools::RemoveList(&a, &b, false), (std::vector<int>{1, 3}));
    EXPECT_EQ(a, (std::vector<int>{1, 2, 2, 3}));
    // With saving, the default, each entry of b takes out a single match, so one 2 survives, and a
    // itself is changed.
    EXPECT_EQ(OrvelTools::RemoveList(&a, &b), (std::vector<int>{1, 2, 3}));
    EXPECT_EQ(a, (std::vector<int>{1, 2, 3}));
    // A null second list removes nothing. The type is spelled out because it cannot be deduced
    // from nullptr.
    EXPECT_EQ(OrvelTools::RemoveList<int>(&a, nullptr), a);
    try {
        OrvelTools::RemoveList<int>(nullptr, &b);
        FAIL();
    } catch (const std::invalid_argument& e) {
        EXPECT_STREQ(e.what(), "原始容器为空");
    }
}

TEST(OrvelTools, RemoveSameAndRemoveIndexCloseGapsWithinTheLength) {
    std::vector<int> runs{1, 1, 2, 2, 2, 3};
    // Runs of equal neighbours shrink to one element, and the return value is the new logical
    // length. The vector is not resized: slots from 3 onwards are leftovers, so callers must use
    // the returned length and not size().
    EXPECT_EQ(OrvelTools::RemoveSame(runs, 6), 3);
    EXPECT_EQ(std::vector<int>(runs.begin(), runs.begin() + 3), (std::vector<int>{1, 2, 3}));
    EXPECT_EQ(runs.size(), 6u);

    std::vector<int> byParity{1, 3, 2, 5};
    EXPECT_EQ(
        OrvelTools::RemoveSame<int>(byParity, 4, [](const int& x, const int& y) { return x % 2 == y % 2; }),
        3);
    // The later element of a run is the one that stays: 1 and 3 are both odd, and 3 remains. With
    // plain equality this cannot be seen, but with a custom comparison it matters.
    EXPECT_EQ(std::vector<int>(byParity.begin(), byParity.begin() + 3), (std::vector<int>{3, 2, 5}));
    std::vector<int> shortList{1, 1};
    EXPECT_THROW(OrvelTools::RemoveSame(shortList, 5), std::out_of_range);

    struct Case {
        int length, index, result;
        std::vector<char> after;
    };
    // Elements after the index move one place left inside the given length, and the last slot
    // keeps its old value: removing 0 from a, b, c leaves b, c, c. An index equal to the length
    // removes nothing. With length 2 the c lies outside and is not moved, which gives b, b, c.
    const Case cases[] = {
        {3, 0, 2, {'b', 'c', 'c'}}, {3, 1, 2, {'a', 'c', 'c'}}, {3, 2, 2, {'a', 'b', 'c'}},
        {3, 3, 3, {'a', 'b', 'c'}}, {2, 0, 1, {'b', 'b', 'c'}},
    };
    for (const auto& c : cases) {
        std::vector<char> list{'a', 'b', 'c'};
        EXPECT_EQ(OrvelTools::RemoveIndex(list, c.length, c.index), c.result);
        EXPECT_EQ(list, c.after);
    }
    std::vector<char> list{'a', 'b', 'c'};
    // A negative index throws, while one just past the end is merely ignored.
    EXPECT_THROW(OrvelTools::RemoveIndex(list, 3, -1), std::out_of_range);
}

TEST(OrvelTools, ConversionsBetweenContainers) {
    const std::array<int, 3> array{1, 2, 3};
    EXPECT_EQ(OrvelTools::ToList(array), (std::vector<int>{1, 2, 3}));
    const std::list<int> linked{4, 5};
    EXPECT_EQ(OrvelTools::ToArray(linked), (std::vector<int>{4, 5}));
    // The converter's return type decides the element type of the result, here int to string.
    EXPECT_EQ(OrvelTools::ToArray(array, [](int v) { return std::to_string(v * 2); }),
              (std::vector<std::string>{"2", "4", "6"}));
    EXPECT_EQ(OrvelTools::ToLinkedList(array, [](int v) { return v + 1; }), (std::list<int>{2, 3, 4}));

    std::queue<int> queue;
    queue.push(9);
    OrvelTools::Inject(queue, array, false);
    // Passing false keeps the 9 already queued, so 1 + 3 makes 4. By default the queue is emptied
    // first, which leaves three and puts 1 at the front.
    EXPECT_EQ(queue.size(), 4u);
    OrvelTools::Inject(queue, array);
    EXPECT_EQ(queue.size(), 3u);
    EXPECT_EQ(queue.front(), 1);

    int sum = 0;
    OrvelTools::For(array, [&](int v) { sum += v; });
    EXPECT_EQ(sum, 6);
}

TEST(OrvelTools, SearchReplaceAndReverse) {
    std::vector<int> list{1, 2, 1, 3};
    EXPECT_EQ(OrvelTools::IndexOf(list, 3), 3);
    // Opened after the successful search, so it records only the miss, which returns -1 and logs
    // an error as well.
    CapturedLog log;
    EXPECT_EQ(OrvelTools::IndexOf(list, 7), -1);
    EXPECT_EQ(log.Count(engine::LogLevel::Error, "没有找到:"), 1);

    OrvelTools::Replace(list, 1, 9);
    EXPECT_EQ(list, (std::vector<int>{9, 2, 9, 3}));
    OrvelTools::Invert(list);
    EXPECT_EQ(list, (std::vector<int>{3, 9, 2, 9}));
    std::vector<int> odd{1, 2, 3};
    OrvelTools::Invert(odd);
    EXPECT_EQ(odd, (std::vector<int>{3, 2, 1}));
}

TEST(OrvelTools, AddingToListsThatMayBeMissing) {
    std::vector<int> list{1};
    const std::vector<int> more{2, 3};
    EXPECT_FALSE(OrvelTools::TryAddRange(list, static_cast<const std::vector<int>*>(nullptr)));
    EXPECT_TRUE(OrvelTools::TryAddRange(list, &more));
    EXPECT_EQ(list, (std::vector<int>{1, 2, 3}));

    // The parameter is the optional itself, so the first call can create the list in the caller's
    // variable and the second appends to that same list.
    std::optional<std::vector<int>> missing;
    OrvelTools::AddCheckNullList(missing, 5);  // the new list reaches the caller
    ASSERT_TRUE(missing.has_value());
    OrvelTools::AddCheckNullList(missing, 6);
    EXPECT_EQ(*missing, (std::vector<int>{5, 6}));
}

TEST(OrvelTools, TextOfCollections) {
    const std::vector<int> list{1, 2, 3};
    EXPECT_EQ(OrvelTools::ToStr(&list), "1,2,3");
    // The empty braces stand for no converter, which selects the default text. The last flag adds
    // a line break after each separator, but none after the final element.
    EXPECT_EQ(OrvelTools::ToStr(&list, {}, ",", true), "1,\n2,\n3");
    EXPECT_EQ(OrvelTools::ToStr<int>(
                  &list, [](const int& v) { return "#" + std::to_string(v); }, "|"),
              "#1|#2|#3");
    EXPECT_EQ(OrvelTools::ToStr(static_cast<const std::vector<int>*>(nullptr)), "List为空");
    const std::array<bool, 2> flags{true, false};
    EXPECT_EQ(OrvelTools::ToStr(&flags), "True,False");
    EXPECT_EQ(OrvelTools::ToStr(static_cast<const std::array<int, 2>*>(nullptr)), "数组为空");

    const std::map<std::string, int> dic{{"a", 1}, {"b", 2}};
    // The map form ends every entry with a comma, including the last, unlike the list form, which
    // puts separators only between elements.
    EXPECT_EQ(OrvelTools::ToStr(dic), "[a,1],[b,2],");
    EXPECT_EQ(OrvelTools::ToStr(dic, {}, false, true), "[a,1],\n[b,2],\n");
    auto onlyB = [](const std::string& k, const int& v) {
        return k == "b" ? k + "=" + std::to_string(v) : "";
    };
    // Key a converts to empty text but still brings its comma, hence the leading one. The flag in
    // the next call skips empty entries together with their comma.
    EXPECT_EQ(OrvelTools::ToStr(dic, onlyB), ",b=2,");
    EXPECT_EQ(OrvelTools::ToStr(dic, onlyB, true), "b=2,");

    // The position counts in the map's own iteration order, which for std::map is key order, not
    // insertion order.
    EXPECT_EQ(OrvelTools::GetKeyValuePair(dic, 1), (std::pair<std::string, int>{"b", 2}));
    EXPECT_THROW(OrvelTools::GetKeyValuePair(dic, 2), std::out_of_range);
    EXPECT_THROW(OrvelTools::GetKeyValuePair(dic, -1), std::out_of_range);
}

// The virtual destructor makes the type polymorphic, which a checked downcast at run time
// requires. The vector gives Clone something whose copy can be told from the original.
struct Animal {
    virtual ~Animal() = default;
    std::vector<int> marks;
};
struct Dog : Animal {};
struct Cat : Animal {};

TEST(OrvelTools, ObjectConversions) {
    Dog dog;
    dog.marks = {1, 2};
    auto copy = OrvelTools::Clone(&dog);
    // Changing the original after the clone shows that the two do not share the vector.
    dog.marks.push_back(3);
    EXPECT_EQ(copy->marks, (std::vector<int>{1, 2}));
    EXPECT_EQ(OrvelTools::Clone<Dog>(nullptr), nullptr);

    Animal* animal = &dog;
    EXPECT_EQ(OrvelTools::CastTo<Dog>(animal), &dog);
    EXPECT_EQ(OrvelTools::CastTo<Dog>(static_cast<Animal*>(nullptr)), nullptr);
    // A null pointer passes through the cast as null, but an object of another type throws: animal
    // points to a Dog here.
    EXPECT_THROW(OrvelTools::CastTo<Cat>(animal), std::bad_cast);

    Cat fallback;
    EXPECT_EQ(OrvelTools::IfNull<Animal>(nullptr, &fallback), &fallback);
    EXPECT_EQ(OrvelTools::IfNull<Animal>(&dog, &fallback), &dog);
    EXPECT_EQ(OrvelTools::ToInt(true), 1);
    EXPECT_EQ(OrvelTools::ToInt(false), 0);
    EXPECT_TRUE(OrvelTools::toBool(2));
    EXPECT_FALSE(OrvelTools::toBool(0));
    // The test is "greater than zero", so -1 is false, unlike the built-in conversion from int to
    // bool.
    EXPECT_FALSE(OrvelTools::toBool(-1));
}

class ToolsBase : public engine::Object {};
class ToolsMiddle : public ToolsBase {};
class ToolsLeaf : public ToolsMiddle {};

// The chain has three levels so that a direct base and a more distant one can be told apart. Leaf
// against base is false although C++ inheritance holds there; callers who need the whole chain
// have to walk it themselves.
TEST(OrvelTools, IsSubClassOfLooksOnlyAtTheDirectBase) {
    auto& registry = engine::TypeRegistry::Instance();
    registry.Register<ToolsBase>("ToolsBase");
    registry.Register<ToolsMiddle>("ToolsMiddle").Base<ToolsBase>();
    registry.Register<ToolsLeaf>("ToolsLeaf").Base<ToolsMiddle>();
    const auto* base = registry.Get<ToolsBase>();
    const auto* middle = registry.Get<ToolsMiddle>();
    const auto* leaf = registry.Get<ToolsLeaf>();
    EXPECT_TRUE(OrvelTools::IsSubClassOf(middle, base));
    EXPECT_TRUE(OrvelTools::IsSubClassOf(leaf, middle));
    EXPECT_FALSE(OrvelTools::IsSubClassOf(leaf, base));
    EXPECT_FALSE(OrvelTools::IsSubClassOf(base, nullptr));
}

}  // namespace
}  // namespace quell
