#pragma once

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "game/board/DiceItem.h"
#include "game/board/SlotItem.h"
#include "game/rules/CombineLogic.h"
#include "game/rules/GameGraphic.h"
#include "game/rules/ICombineOwner.h"

namespace quell::testing {

// A stand-in round controller: the hand and the combo records the merge logic asks about.
class FakeCombineOwner : public ICombineOwner {
public:
    GameGraphic* Graphic() const override { return graphic; }
    int GetHandDicesCount() const override { return static_cast<int>(hand.size()); }
    std::vector<int> GetHandDicesNumbers() const override { return hand; }
    void RecordComboCount(int comboCount) override { combos.push_back(comboCount); }

    GameGraphic* graphic = nullptr;
    std::vector<int> hand;
    std::vector<int> combos;
};

// A board drawn as text, row 0 first, one token per column: "." an empty slot, "#" no slot, a
// number a dice, with "i", "c" or "ic" after it for ice, chain or both.
class BoardFixture : public ::testing::Test {
protected:
    BoardFixture() { owner.graphic = &graphic; }

    void Build(const std::vector<std::string>& rows);
    DiceItem* Place(int row, int col, int number, SealType seal = SealType::None);
    SlotItem* Slot(int row, int col) const { return graphic.GetSlotItem(row, col); }
    int At(int row, int col) const;
    // The board as text again (seals left out), to compare with an expected drawing.
    std::vector<std::string> Numbers() const;

    // One placement as the combine states run it: the merge loop over the placed cells, with each
    // merge carried out the way the round controller does. Returns the score credited in total.
    int Resolve(const std::vector<std::pair<int, int>>& placed);
    // One merge of the current match: the center rises unless at the maximum or chained, unsealed
    // merge dice vanish, sealed ones lose a layer, a center at the maximum vanishes too.
    void CarryOutMerge(SlotItem* center, const std::vector<SlotItem*>& merged);

    std::vector<std::unique_ptr<SlotItem>> slots;
    std::vector<std::unique_ptr<DiceItem>> dice;
    GameGraphic graphic;
    FakeCombineOwner owner;
    CombineLogic logic{owner};
    std::vector<int> credits;  // what each merge's score job credited
};

}  // namespace quell::testing
