/*
 * Exercises the board grid, which ties cells to slots, dice and scene nodes and also lists the
 * dice in use. Boards are written as rows of text: a digit is a dice, a dot an empty slot and # a
 * cell outside the outline, and Numbers reads a board back in the same form. Tests that change the
 * board call ExpectConsistent afterwards to see that slots, dice map and list still agree. The
 * others look at lookups, empty counts, seals and node assignment.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/scene/GameObject.h"
#include "engine/scene/RectTransform.h"
#include "game/rules/GameGraphic.h"
#include "tests/game/rules/BoardFixture.h"

namespace quell {
namespace {

using testing::BoardFixture;
using Board = std::vector<std::string>;

class BoardGrid : public BoardFixture {
protected:
    // Every dice in the map lies at its own cell, is listed once, and its slot shows its number;
    // every other slot is empty.
    void ExpectConsistent() const {
        int mapped = 0;
        for (int row = 0; row < graphic.RowCount(); ++row) {
            for (int col = 0; col < graphic.ColCount(); ++col) {
                const SlotItem* slot = graphic.GetSlotItem(row, col);
                const DiceItem* item = graphic.GetDiceItem(row, col);
                // A cell cut out of the outline has no slot, so it must not hold a dice either.
                if (!slot) {
                    EXPECT_EQ(item, nullptr);
                    continue;
                }
                if (!item) {
                    EXPECT_EQ(slot->number, 0) << row << "," << col;
                    continue;
                }
                ++mapped;
                EXPECT_EQ(item->row, row);
                EXPECT_EQ(item->col, col);
                EXPECT_EQ(slot->number, item->number);
                EXPECT_EQ(std::count(graphic.UsedDices().begin(), graphic.UsedDices().end(), item), 1);
            }
        }
        // The loop proves that mapped dice are listed; comparing the totals also catches the
        // reverse, a listed dice that no cell holds.
        EXPECT_EQ(mapped, graphic.GetActiveCount());
    }
};

TEST_F(BoardGrid, StartsAsAnEmptyFiveByFive) {
    EXPECT_EQ(graphic.RowCount(), 5);
    EXPECT_EQ(graphic.ColCount(), 5);
    EXPECT_EQ(graphic.GetActiveCount(), 0);
    EXPECT_EQ(graphic.GetSlotItem(0, 0), nullptr);
    // False here because there are no slots yet, not because the board is full.
    EXPECT_FALSE(graphic.HasEmptyDice());
    graphic.ClearAll();  // nothing to clear before the board is built
}

TEST_F(BoardGrid, LookupsOutsideTheGridOrTheOutlineGiveNone) {
    Build({"1 . .", ". # .", ". . ."});
    // The first four pairs lie just past each edge of the 3 by 3 grid; the last is inside it but
    // falls on the # cell.
    for (auto [row, col] : std::vector<std::pair<int, int>>{{-1, 0}, {3, 0}, {0, -1}, {0, 3}, {1, 1}}) {
        EXPECT_EQ(graphic.GetSlotItem(row, col), nullptr) << row << "," << col;
        EXPECT_EQ(graphic.GetDiceItem(row, col), nullptr);
        EXPECT_FALSE(graphic.GetDiceLayerItem(row, col));
    }
    ASSERT_NE(graphic.GetSlotItem(0, 0), nullptr);
    EXPECT_EQ(graphic.GetSlotItem(0, 0)->number, 1);
}

TEST_F(BoardGrid, CountsEmptySlotsUpToTheLimit) {
    Build({"1 1 1 1 1", "1 1 1 1 1", "1 1 1 1 1", "1 1 1 1 1", "1 . . . ."});
    // The check holds while the number of empty slots is at most the limit. Four are empty here,
    // so 4 and 5 pass and 3 fails; removing one dice below makes five, and then 4 fails too.
    EXPECT_TRUE(graphic.CheckEmptyDiceNumber(4));
    EXPECT_TRUE(graphic.CheckEmptyDiceNumber(5));
    EXPECT_FALSE(graphic.CheckEmptyDiceNumber(3));
    graphic.RemoveDiceItem(graphic.GetDiceItem(0, 0));
    EXPECT_FALSE(graphic.CheckEmptyDiceNumber(4));
    EXPECT_TRUE(graphic.HasEmptyDice());
}

TEST_F(BoardGrid, AFullBoardHasNoEmptySlot) {
    Build({"1 2", "3 #"});
    // The # cell does not count as empty, which leaves zero empty slots and lets a limit of 0
    // pass.
    EXPECT_FALSE(graphic.HasEmptyDice());
    EXPECT_TRUE(graphic.CheckEmptyDiceNumber(0));
}

TEST_F(BoardGrid, MergeRemovalPeelsOneSealLayerAtATime) {
    Build({"4ic .", ". ."});
    DiceItem* item = graphic.GetDiceItem(0, 0);
    // Three removals by cell are needed: the first leaves the ice seal, the second leaves a bare
    // dice and the third takes the dice away. Until then the same object stays in its cell and the
    // slot keeps showing 4.
    graphic.RemoveDiceItem(0, 0);
    EXPECT_EQ(graphic.GetDiceItem(0, 0), item);
    EXPECT_EQ(item->sealType, SealType::IceSeal);
    EXPECT_EQ(At(0, 0), 4);
    graphic.RemoveDiceItem(0, 0);
    EXPECT_EQ(item->sealType, SealType::None);
    EXPECT_EQ(At(0, 0), 4);
    graphic.RemoveDiceItem(0, 0);
    EXPECT_EQ(graphic.GetDiceItem(0, 0), nullptr);
    EXPECT_EQ(At(0, 0), 0);
    EXPECT_EQ(graphic.GetActiveCount(), 0);
    graphic.RemoveDiceItem(0, 0);  // nothing left: logged, nothing else
    ExpectConsistent();
}

TEST_F(BoardGrid, ChainAloneFallsAtOnce) {
    Build({"3c .", ". ."});
    graphic.RemoveDiceItem(0, 0);
    EXPECT_EQ(graphic.GetDiceItem(0, 0)->sealType, SealType::None);
}

TEST_F(BoardGrid, PlacingRemovingAndSettingKeepTheGridConsistent) {
    Build({"1 2 .", ". 3 .", "# . 4"});
    ExpectConsistent();
    DiceItem* added = Place(0, 2, 5);
    graphic.AddDiceItem(added);  // a second add does not list it twice
    ExpectConsistent();
    graphic.SetDiceValue(1, 1, 6);
    EXPECT_EQ(At(1, 1), 6);
    ExpectConsistent();
    std::vector<DiceItem*> two{graphic.GetDiceItem(0, 0), graphic.GetDiceItem(2, 2)};
    graphic.RemoveDiceItem(two);
    // The 1 and the 4 were removed, the 3 was set to 6 and the 5 was placed at (0, 2).
    EXPECT_EQ(Numbers(), (Board{". 2 5", ". 6 .", "# . ."}));
    ExpectConsistent();
    // The list keeps the order in which dice were added, even after removals: the placed 5 comes
    // last, although row by row it would stand before the 6.
    EXPECT_EQ(graphic.UsedDices(),
              (std::vector<DiceItem*>{graphic.GetDiceItem(0, 1), graphic.GetDiceItem(1, 1),
                                      graphic.GetDiceItem(0, 2)}));
}

// A merging dice kills itself (row and col back to 0) before the merge ends and the grid is told.
TEST_F(BoardGrid, RemovalFindsADiceThatAlreadyResetItsCell) {
    Build({"1 2 3", ". . ."});
    auto kill = [](DiceItem* item) {
        item->row = 0;
        item->col = 0;
    };
    DiceItem* second = graphic.GetDiceItem(0, 1);
    kill(second);
    // Taken by cell here and by pointer below. Both dice now claim to be at (0, 0), so a removal
    // that trusted their row and col would take the 1 instead.
    graphic.RemoveDiceItem(0, 1);
    DiceItem* third = graphic.GetDiceItem(0, 2);
    kill(third);
    graphic.RemoveDiceItem(third);
    EXPECT_EQ(Numbers(), (Board{"1 . .", ". . ."}));
    EXPECT_NE(graphic.GetDiceItem(0, 0), nullptr) << "the dice really at (0, 0) stays";
    EXPECT_EQ(graphic.GetActiveCount(), 1);
    ExpectConsistent();
}

TEST_F(BoardGrid, ADiceOffTheBoardIsNotPlaced) {
    Build({"1 #", ". ."});
    auto stray = std::make_unique<DiceItem>();
    // Cell (0, 1) is the # cell, and row 7 further down is past the grid. In both cases the dice
    // must stay out of the list, so the count remains 1.
    stray->row = 0;
    stray->col = 1;
    stray->number = 3;
    graphic.AddDiceItem(stray.get());
    EXPECT_EQ(graphic.GetActiveCount(), 1);
    stray->row = 7;
    graphic.AddDiceItem(stray.get());
    EXPECT_EQ(graphic.GetActiveCount(), 1);
}

TEST_F(BoardGrid, ClearAllReleasesEveryDiceAndEmptiesEverySlot) {
    Build({"1 2 .", ". 3 #"});
    std::vector<DiceItem*> released;
    std::vector<SlotItem*> reset;
    // The panel's release may reach back into the grid; the walk must survive it.
    graphic.SetDiceRelease([&](DiceItem* item) {
        released.push_back(item);
        graphic.RemoveDiceItem(item);
    });
    graphic.SetSlotReset([&](SlotItem* slot) { reset.push_back(slot); });
    // This has to be a copy, because ClearAll empties the list that UsedDices reports.
    const std::vector<DiceItem*> before = graphic.UsedDices();
    graphic.ClearAll();
    EXPECT_EQ(released, before);
    // Two rows of three cells less the # cell make five slots, so those without a dice are reset
    // as well.
    EXPECT_EQ(reset.size(), 5u);
    EXPECT_EQ(graphic.GetActiveCount(), 0);
    // The callback above only records the slots, so the grid itself sets their numbers back to 0.
    EXPECT_EQ(Numbers(), (Board{". . .", ". . #"}));
    ExpectConsistent();
}

TEST_F(BoardGrid, CellNodesFollowTheSlotsInRowMajorOrder) {
    Build({". #", ". ."});
    // Owns the objects, so the rect transforms behind the nodes live until the test ends.
    std::vector<std::unique_ptr<engine::GameObject>> objects;
    auto node = [&](const char* name) {
        objects.push_back(engine::GameObject::Create(name, true));
        return GameGraphic::Node(objects.back()->rectTransform());
    };
    const GameGraphic::Node layer = node("AnimLayer");
    const std::vector<GameGraphic::Node> diceNodes{node("d0"), node("d1"), node("d2")};
    const std::vector<GameGraphic::Node> animNodes{node("a0"), node("a1"), node("a2")};
    graphic.InitLayers(layer, diceNodes, animNodes);
    EXPECT_EQ(graphic.AnimLayer(), layer);
    // Only cells with a slot take a node: (0, 0), (1, 0) and (1, 1) get nodes 0, 1 and 2, and the
    // # cell at (0, 1) uses none up.
    EXPECT_EQ(graphic.GetDiceLayerItem(0, 0), diceNodes[0]);
    EXPECT_FALSE(graphic.GetDiceLayerItem(0, 1));
    EXPECT_EQ(graphic.GetDiceLayerItem(1, 0), diceNodes[1]);
    EXPECT_EQ(graphic.GetDiceLayerItem(1, 1), diceNodes[2]);
    EXPECT_EQ(graphic.GetAnimLayerItem(1, 1), animNodes[2]);

    // Too few nodes: the cells without one stay empty instead of reading past the list.
    graphic.InitLayers(layer, std::span(diceNodes).first(1), animNodes);
    EXPECT_EQ(graphic.GetDiceLayerItem(0, 0), diceNodes[0]);
    // This cell had the second node from the first call, so calling InitLayers again replaces the
    // old assignment and leaves nothing behind.
    EXPECT_FALSE(graphic.GetDiceLayerItem(1, 0));
}

}  // namespace
}  // namespace quell
