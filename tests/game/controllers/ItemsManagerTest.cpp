/*
 * Drives the booster counts through using, setting, adding and resuming, and checks the count read
 * back, the stored map and the kinds announced. A listener appends each announced kind to one
 * shared list, so order and repeats are tested too. Restarts in the middle of a test separate what
 * was saved from what was only held in memory.
 */
#include <gtest/gtest.h>

#include <map>
#include <vector>

#include "core/events/EventManager.h"
#include "game/controllers/ItemsManager.h"
#include "meta/challenges/records/ChallengeManager.h"
#include "tests/services/analytics/AnalyticsFixture.h"

namespace quell {
namespace {

// Global because the listener is registered as a plain function, which has no way to reach the
// fixture.
std::vector<EPropType> g_changed;

void OnPropChanged(EPropType kind) {
    g_changed.push_back(kind);
}

class ItemsManagerTest : public testing::AnalyticsFixture {
protected:
    ItemsManagerTest() {
        StartDots();
        ChallengeManager::Instance().OnInit();
        items().OnInit();
        // Emptied after the managers start, so neither their start-up nor an earlier test leaves
        // entries in the list.
        g_changed.clear();
        EventManager::AddEventListener(ItemsManager::PROP_NUMBER_CHANGED, &OnPropChanged);
    }
    ~ItemsManagerTest() override {
        EventManager::RemoveEventListener(ItemsManager::PROP_NUMBER_CHANGED, &OnPropChanged);
        ChallengeManager::Instance().OnDestroy();
        items().OnDestroy();
    }

    // Quitting and starting again on the same data folder.
    void RestartItems() {
        // The counts must be dropped before the restart and read again after it; otherwise the
        // checks would see the old memory. The announced list is not cleared here.
        items().OnDestroy();
        RestartGame();
        items().OnInit();
    }

    ItemsManager& items() { return ItemsManager::Instance(); }
};

TEST_F(ItemsManagerTest, ANewPlayerHasTwoNextDiceAndSpendingOneIsSaved) {
    EXPECT_EQ(items().GetCount(EPropType::NextDice), 2);
    for (EPropType kind : {EPropType::Undo, EPropType::Hammer, EPropType::Magnet, EPropType::Diamond}) {
        EXPECT_EQ(items().GetCount(kind), 0);
    }
    // The gift alone is not saved.
    RestartItems();
    EXPECT_TRUE(storage().GetItemData().empty());

    EXPECT_EQ(items().GetCount(EPropType::NextDice), 2);
    items().UseProp(EPropType::NextDice, 1);
    // The exact list also shows that the restart and its renewed gift announced nothing.
    EXPECT_EQ(g_changed, std::vector<EPropType>{EPropType::NextDice});
    RestartItems();
    // 2 - 1 = 1 comes from storage; a gift handed out again would read 2.
    EXPECT_EQ(items().GetCount(EPropType::NextDice), 1);
    EXPECT_EQ(dots().ItemUsedOneDay(), 1);
    EXPECT_EQ(ChallengeManager::Instance().GetItemUsedCountByType(EPropType::NextDice), 1);
}

TEST_F(ItemsManagerTest, TooFewBoostersSpendAndRecordNothingButStillAnnounce) {
    items().UseProp(EPropType::Hammer, 1);
    items().SetProp(EPropType::Magnet, 1);
    items().UseProp(EPropType::Magnet, 2);
    // A negative use would hand boosters out.
    items().UseProp(EPropType::Magnet, -5);

    EXPECT_EQ(items().GetCount(EPropType::Hammer), 0);
    EXPECT_EQ(items().GetCount(EPropType::Magnet), 1);
    EXPECT_EQ(dots().ItemUsedOneDay(), 0);
    EXPECT_EQ(ChallengeManager::Instance().GetItemUsedCountByType(EPropType::Hammer), 0);
    EXPECT_EQ(ChallengeManager::Instance().GetItemUsedCountByType(EPropType::Magnet), 0);
    // One entry per call, in call order: the refused Hammer use, the Magnet set, then the refused
    // uses of 2 and -5.
    EXPECT_EQ(g_changed, (std::vector<EPropType>{EPropType::Hammer, EPropType::Magnet, EPropType::Magnet,
                                                 EPropType::Magnet}));
    // The refused Hammer use leaves no entry, not even a zero, and the unsaved NextDice gift stays
    // out as well.
    EXPECT_EQ(storage().GetItemData(), (std::map<EPropType, int>{{EPropType::Magnet, 1}}));
}

TEST_F(ItemsManagerTest, AddingCreatesTheEntrySavesItAndAnnouncesTheKind) {
    items().AddProp(EPropType::Magnet, 3);
    items().AddProp(EPropType::Magnet, 2);
    EXPECT_EQ(items().GetCount(EPropType::Magnet), 5);
    EXPECT_EQ(g_changed, (std::vector<EPropType>{EPropType::Magnet, EPropType::Magnet}));
    RestartItems();
    EXPECT_EQ(items().GetCount(EPropType::Magnet), 5);
}

TEST_F(ItemsManagerTest, AnyCountAtOrBelowTheMarkCountsOnlyStoredKinds) {
    // Undo reads as 0 here but has no stored entry, so it does not count.
    EXPECT_FALSE(items().CheckAnyPropCountLessThan(0));
    items().SetProp(EPropType::Undo, 2);
    EXPECT_FALSE(items().CheckAnyPropCountLessThan(0));
    // The mark itself is included, despite the method's name: a count of 2 meets a mark of 2.
    EXPECT_TRUE(items().CheckAnyPropCountLessThan(2));
    // Setting 0 stores an entry, which a kind never set lacks, and so turns the next answer to
    // true.
    items().SetProp(EPropType::Hammer, 0);
    EXPECT_TRUE(items().CheckAnyPropCountLessThan(0));
}

TEST_F(ItemsManagerTest, ResumingTakesEachPairAndAnnouncesEachKind) {
    items().SetProp(EPropType::Undo, 9);
    g_changed.clear();
    // Kinds and counts pair up by position, and a count replaces the old one: Undo goes from 9 to
    // 1, not to 10.
    items().ResumeProps({EPropType::Undo, EPropType::Hammer, EPropType::NextDice}, {1, 4});
    EXPECT_EQ(g_changed, (std::vector<EPropType>{EPropType::Undo, EPropType::Hammer}));
    RestartItems();
    EXPECT_EQ(items().GetCount(EPropType::Undo), 1);
    EXPECT_EQ(items().GetCount(EPropType::Hammer), 4);
    // The kind without a count keeps what it had: the new player's gift.
    EXPECT_EQ(items().GetCount(EPropType::NextDice), 2);
}

}  // namespace
}  // namespace quell
