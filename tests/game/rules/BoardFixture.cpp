/*
 * Turns a text drawing into a live board, plays placements on it and turns the board back into
 * text. Build creates the slots, hands them to the grid and then lays the dice through Place.
 * Resolve asks the merge logic for one match at a time and lets CarryOutMerge change the board
 * before the next search. The fixture owns slots and dice in two vectors while the grid works with
 * raw pointers to them, so the grid has to let go before the vectors are emptied.
 */
#include "tests/game/rules/BoardFixture.h"

#include <sstream>

namespace quell::testing {

namespace {

std::vector<std::string> Tokens(const std::string& line) {
    std::istringstream in(line);
    std::vector<std::string> out;
    for (std::string token; in >> token;) out.push_back(token);
    return out;
}

SealType SealOf(const std::string& suffix) {
    if (suffix == "i") return SealType::IceSeal;
    if (suffix == "c") return SealType::ChainSeal;
    if (suffix == "ic") return SealType::IceAndChainSeal;
    return SealType::None;
}

}  // namespace

void BoardFixture::Build(const std::vector<std::string>& rows) {
    const int rowCount = static_cast<int>(rows.size());
    // The first row sets the width. A row with another token count fails the ASSERT below, which
    // leaves Build before the grid is set up but does not stop the calling test.
    const int colCount = rowCount > 0 ? static_cast<int>(Tokens(rows[0]).size()) : 0;
    std::vector<SlotItem*> made;
    std::vector<std::pair<std::pair<int, int>, std::string>> values;
    for (int row = 0; row < rowCount; ++row) {
        const auto tokens = Tokens(rows[row]);
        ASSERT_EQ(static_cast<int>(tokens.size()), colCount) << "row " << row;
        for (int col = 0; col < colCount; ++col) {
            if (tokens[col] == "#") continue;
            auto slot = std::make_unique<SlotItem>();
            slot->row = row;
            slot->col = col;
            made.push_back(slot.get());
            slots.push_back(std::move(slot));
            if (tokens[col] != ".") values.push_back({{row, col}, tokens[col]});
        }
    }
    graphic.Init(rowCount, colCount, made);
    for (const auto& [cell, token] : values) {
        std::size_t digits = 0;
        // stoi stops at the first letter and reports how many characters it read: "2ic" gives 2
        // with digits = 1, so the suffix is "ic".
        const int number = std::stoi(token, &digits);
        Place(cell.first, cell.second, number, SealOf(token.substr(digits)));
    }
}

DiceItem* BoardFixture::Place(int row, int col, int number, SealType seal) {
    auto item = std::make_unique<DiceItem>();
    item->row = row;
    item->col = col;
    item->number = number;
    item->sealType = seal;
    DiceItem* raw = item.get();
    dice.push_back(std::move(item));
    graphic.AddDiceItem(raw);
    return raw;
}

int BoardFixture::At(int row, int col) const {
    const SlotItem* slot = Slot(row, col);
    return slot ? slot->number : -1;
}

std::vector<std::string> BoardFixture::Numbers() const {
    std::vector<std::string> out;
    for (int row = 0; row < graphic.RowCount(); ++row) {
        std::string line;
        for (int col = 0; col < graphic.ColCount(); ++col) {
            if (!line.empty()) line += ' ';
            const SlotItem* slot = Slot(row, col);
            line += !slot ? "#" : slot->number == 0 ? "." : std::to_string(slot->number);
        }
        out.push_back(line);
    }
    return out;
}

void BoardFixture::CarryOutMerge(SlotItem* center, const std::vector<SlotItem*>& merged) {
    DiceItem* centerDice = graphic.GetDiceItem(center->row, center->col);
    ASSERT_NE(centerDice, nullptr);
    // Both facts are read before the removals, and the maximum is tested first, so a chained 6 is
    // removed and not kept.
    const bool isMax = centerDice->number > 5;
    const bool chained =
        centerDice->sealType == SealType::ChainSeal || centerDice->sealType == SealType::IceAndChainSeal;
    for (SlotItem* slot : merged) graphic.RemoveDiceItem(slot->row, slot->col);
    if (isMax) {
        graphic.RemoveDiceItem(centerDice);
    } else if (!chained) {
        graphic.SetDiceValue(center->row, center->col, centerDice->number + 1);
    }
}

int BoardFixture::Resolve(const std::vector<std::pair<int, int>>& placed) {
    logic.Clear();
    for (auto [row, col] : placed) logic.AddCheckSlot(Slot(row, col));
    int total = 0;
    while (logic.HandleCheckMatchListOnce()) {
        SlotItem* center = nullptr;
        std::vector<SlotItem*> merged;
        // The match has to be read before scoring, because scoring drops it. Its center is queued
        // again so that the next pass looks for a chain from the raised value.
        logic.GetMergeResults(center, merged);
        logic.AddCheckSlot(center);
        const int score = logic.GenerateCurrentHandleScore();
        credits.push_back(score);
        total += score;
        CarryOutMerge(center, merged);
    }
    return total;
}

}  // namespace quell::testing
