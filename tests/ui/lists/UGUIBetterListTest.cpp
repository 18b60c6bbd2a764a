/*
 * Checks a growable list that exposes its backing array, and a pool that recycles vectors. The
 * array is usually longer than the list: size counts the used slots at the front, and the slots
 * behind it are spare capacity. Adding, removing, trimming and walking are therefore tested on
 * both the visible elements and the raw array.
 */
#include "ui/lists/UGUIBetterList.h"

#include <gtest/gtest.h>

#include <memory>
#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

#include "ui/lists/UGUIListPool.h"

namespace quell {
namespace {

// Cuts the array down to its used front part; comparing the whole buffer would bring in the spare
// slots.
std::vector<std::string> Used(const UGUIBetterList<std::string>& list) {
    return {list.buffer.begin(), list.buffer.begin() + list.size};
}

UGUIBetterList<std::string> Of(std::vector<std::string> items) {
    UGUIBetterList<std::string> list;
    for (auto& item : items) list.Add(std::move(item));
    return list;
}

// An empty list holds no array. The first Add brings 32 slots and the 33rd element doubles them to
// 64.
TEST(UGUIBetterList, GrowsFrom32SlotsByDoubling) {
    UGUIBetterList<int> list;
    EXPECT_TRUE(list.buffer.empty());
    for (int i = 0; i < 32; ++i) list.Add(i);
    EXPECT_EQ(list.buffer.size(), 32u);
    list.Add(32);
    EXPECT_EQ(list.buffer.size(), 64u);
    EXPECT_EQ(list.size, 33);
    EXPECT_EQ(list[32], 32);
    EXPECT_EQ(list[0], 0);
    // The index is checked against the array and not against size, so 64 is the first index to
    // throw although the list holds 33 elements.
    EXPECT_THROW(list[64], std::out_of_range);
}

TEST(UGUIBetterList, InsertShiftsUpOrAppendsOutsideTheUsedRange) {
    auto list = Of({"a", "b"});
    list.Insert(0, "z");
    list.Insert(2, "y");
    EXPECT_EQ(Used(list), (std::vector<std::string>{"z", "a", "y", "b"}));
    // An index equal to size, or outside the range like -1, appends. In the empty list below,
    // Insert(3, 7) therefore lands at index 0.
    list.Insert(4, "end");
    list.Insert(-1, "neg");
    EXPECT_EQ(Used(list), (std::vector<std::string>{"z", "a", "y", "b", "end", "neg"}));
    UGUIBetterList<int> fresh;
    fresh.Insert(3, 7);
    EXPECT_EQ(fresh.size, 1);
    EXPECT_EQ(fresh[0], 7);
}

TEST(UGUIBetterList, RemovalsCloseTheGapAndClearTheFreedSlot) {
    auto list = Of({"a", "b", "c", "b"});
    EXPECT_TRUE(list.Contains("c"));
    EXPECT_EQ(list.IndexOf("b"), 1);
    EXPECT_EQ(list.IndexOf("x"), -1);
    // Remove takes out the first match alone, so the second b moves from index 3 to 2 and slot 3
    // is reset to a default value.
    EXPECT_TRUE(list.Remove("b"));
    EXPECT_EQ(Used(list), (std::vector<std::string>{"a", "c", "b"}));
    EXPECT_EQ(list.buffer[3], "");
    EXPECT_FALSE(list.Remove("x"));
    list.RemoveAt(0);
    // Indices 7 and -1 lie outside the list and change nothing.
    list.RemoveAt(7);
    list.RemoveAt(-1);
    EXPECT_EQ(Used(list), (std::vector<std::string>{"c", "b"}));
    EXPECT_EQ(list.Pop(), "b");
    EXPECT_EQ(list.buffer[1], "");
    EXPECT_EQ(list.Pop(), "c");
    // Popping an empty list yields a default value and keeps size at 0 instead of letting it go
    // negative.
    EXPECT_EQ(list.Pop(), "");
    EXPECT_EQ(list.size, 0);

    UGUIBetterList<std::string> none;
    EXPECT_FALSE(none.Contains("a"));
    EXPECT_FALSE(none.Remove("a"));
    EXPECT_EQ(none.Pop(), "");
}

TEST(UGUIBetterList, ClearKeepsTheArrayWhileTrimAndReleaseDropIt) {
    auto list = Of({"a", "b", "c", "d", "e"});
    list.Clear();
    EXPECT_EQ(list.size, 0);
    // Clear resets just the count, so the old element can still be read through the index.
    EXPECT_EQ(list[0], "a");
    EXPECT_EQ(list.buffer.size(), 32u);

    list = Of({"a", "b", "c", "d", "e"});
    list.Trim();
    EXPECT_EQ(list.buffer.size(), 5u);
    // ToArray hands out the array itself and not a copy, so later changes to the list show through
    // the reference.
    EXPECT_EQ(&list.ToArray(), &list.buffer);
    list.Add("f");
    EXPECT_EQ(list.buffer.size(), 32u);  // a full trimmed array grows to at least 32
    EXPECT_EQ(Used(list), (std::vector<std::string>{"a", "b", "c", "d", "e", "f"}));

    list.Clear();
    // ToArray trims first, and trimming a list of size 0 drops the whole array.
    EXPECT_TRUE(list.ToArray().empty());
    list.Add("x");
    list.Release();
    EXPECT_TRUE(list.buffer.empty());
    EXPECT_EQ(list.size, 0);
}

// The letters tag elements with equal numbers, so a swap among equals would show: 2a and 2c must
// keep their order, as must 1b and 1d.
TEST(UGUIBetterList, SortIsAStableBubbleSort) {
    struct Case {
        std::vector<std::pair<int, char>> in, out;
    };
    const std::vector<Case> cases = {
        {{}, {}},
        {{{1, 'a'}}, {{1, 'a'}}},
        {{{3, 'a'}, {1, 'b'}, {2, 'c'}}, {{1, 'b'}, {2, 'c'}, {3, 'a'}}},
        {{{2, 'a'}, {1, 'b'}, {2, 'c'}, {1, 'd'}, {0, 'e'}},
         {{0, 'e'}, {1, 'b'}, {1, 'd'}, {2, 'a'}, {2, 'c'}}},
        {{{5, 'a'}, {4, 'b'}, {3, 'c'}, {2, 'd'}, {1, 'e'}},
         {{1, 'e'}, {2, 'd'}, {3, 'c'}, {4, 'b'}, {5, 'a'}}},
        {{{1, 'a'}, {2, 'b'}, {9, 'c'}, {3, 'd'}, {4, 'e'}, {0, 'f'}},
         {{0, 'f'}, {1, 'a'}, {2, 'b'}, {3, 'd'}, {4, 'e'}, {9, 'c'}}},
    };
    for (const Case& c : cases) {
        UGUIBetterList<std::pair<int, char>> list;
        for (const auto& e : c.in) list.Add(e);
        int calls = 0;
        list.Sort([&](const auto& l, const auto& r) {
            ++calls;
            return l.first - r.first;
        });
        const std::vector<std::pair<int, char>> sorted(list.buffer.begin(), list.buffer.begin() + list.size);
        EXPECT_EQ(sorted, c.out);
        // With fewer than two elements there is nothing to compare, so the comparer must not be
        // called.
        if (c.in.size() < 2) {
            EXPECT_EQ(calls, 0);
        }
    }
}

TEST(UGUIBetterList, EnumerationSeesElementsAddedDuringTheWalk) {
    UGUIBetterList<int> list;
    for (int v : list) ADD_FAILURE() << v;
    list.Add(1);
    list.Add(2);
    std::vector<int> seen;
    // The end must follow size at each step; an end fixed at the start would stop after 2. Here 1
    // and 2 add 21 and 22, those add 41 and 42, and these add nothing, which makes six.
    for (int v : list) {
        seen.push_back(v);
        if (v < 40) list.Add(v + 20);  // grows the array past 32 on the way
    }
    ASSERT_EQ(seen.size(), 6u);
    EXPECT_EQ(seen.back(), 42);
}

TEST(UGUIListPool, AReleasedListComesBackEmpty) {
    std::vector<int>* list = UGUIListPool<int>::Get();
    ASSERT_NE(list, nullptr);
    list->assign({1, 2, 3});
    UGUIListPool<int>::Release(list);
    std::vector<int>* again = UGUIListPool<int>::Get();
    // The pool returns the released vector itself, emptied, so a caller must not keep using a list
    // after releasing it. While it is out, the next Get yields a different one.
    EXPECT_EQ(again, list);
    EXPECT_TRUE(again->empty());
    EXPECT_NE(UGUIListPool<int>::Get(), again);
}

}  // namespace
}  // namespace quell
