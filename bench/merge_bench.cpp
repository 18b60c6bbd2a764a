// Cost of the merge rule and the board queries on full 5 x 5 boards: the search the combine state
// runs after every placement, the hand's wasted-merge check and the magnet's pair scan.
#include <benchmark/benchmark.h>

#include <memory>
#include <vector>

#include "game/board/DiceItem.h"
#include "game/board/SlotItem.h"
#include "game/rules/CombineLogic.h"
#include "game/rules/GameGraphic.h"
#include "game/rules/ICombineOwner.h"

namespace {

using quell::CombineLogic;
using quell::DiceItem;
using quell::GameGraphic;
using quell::SlotItem;

constexpr int kSize = 5;

class Owner : public quell::ICombineOwner {
public:
    GameGraphic* Graphic() const override { return graphic; }
    int GetHandDicesCount() const override { return 0; }
    std::vector<int> GetHandDicesNumbers() const override { return {}; }
    void RecordComboCount(int) override {}
    GameGraphic* graphic = nullptr;
};

// A 5 x 5 board whose cell values come from `value` (0 leaves the cell empty).
class Board {
public:
    template <class F>
    explicit Board(F value) {
        std::vector<SlotItem*> made;
        for (int row = 0; row < kSize; ++row) {
            for (int col = 0; col < kSize; ++col) {
                slots.push_back(std::make_unique<SlotItem>());
                slots.back()->row = row;
                slots.back()->col = col;
                made.push_back(slots.back().get());
            }
        }
        graphic.Init(kSize, kSize, made);
        for (int row = 0; row < kSize; ++row) {
            for (int col = 0; col < kSize; ++col) {
                const int number = value(row, col);
                if (number == 0) continue;
                dice.push_back(std::make_unique<DiceItem>());
                dice.back()->row = row;
                dice.back()->col = col;
                dice.back()->number = number;
                graphic.AddDiceItem(dice.back().get());
            }
        }
        owner.graphic = &graphic;
    }

    std::vector<std::unique_ptr<SlotItem>> slots;
    std::vector<std::unique_ptr<DiceItem>> dice;
    GameGraphic graphic;
    Owner owner;
    CombineLogic logic{owner};
};

// Nothing merges: no two neighbours are equal, so every search ends at its start.
int Checker(int row, int col) {
    return 1 + (row + col) % 2 + 2 * (row % 2);
}
// Pairs everywhere: dominoes of equal values, each pair isolated from the next.
int Dominoes(int row, int col) {
    return 1 + ((col / 2) + row) % 3 * 2 + (col == 4 ? 1 : 0);
}

void BM_CheckListWithoutMatch(benchmark::State& state) {
    Board board(Checker);
    for (auto _ : state) {
        board.logic.Clear();
        board.logic.AddCheckSlot(board.graphic.GetSlotItem(2, 2));
        board.logic.AddCheckSlot(board.graphic.GetSlotItem(2, 3));
        benchmark::DoNotOptimize(board.logic.HandleCheckMatchListOnce());
    }
}
BENCHMARK(BM_CheckListWithoutMatch);

// The largest possible group: the flood fill walks all 25 cells.
void BM_CheckListWholeBoardGroup(benchmark::State& state) {
    Board board([](int, int) { return 3; });
    for (auto _ : state) {
        board.logic.Clear();
        board.logic.AddCheckSlot(board.graphic.GetSlotItem(2, 2));
        benchmark::DoNotOptimize(board.logic.HandleCheckMatchListOnce());
        board.logic.currentMatchSet.reset();
    }
}
BENCHMARK(BM_CheckListWholeBoardGroup);

// The hand's check after a drop: a prediction for every value on every empty cell next to a dice.
void BM_PredictEveryEmptyNeighbour(benchmark::State& state) {
    Board board([](int row, int col) { return (row * kSize + col) % 3 == 0 ? 0 : Checker(row, col); });
    for (auto _ : state) {
        int hits = 0;
        for (SlotItem* slot : board.logic.GetEmptyDiceNearNumber()) {
            for (int value = 1; value <= 6; ++value)
                hits += board.logic.PredictCheckMatch(slot->row, slot->col, value);
        }
        benchmark::DoNotOptimize(hits);
    }
}
BENCHMARK(BM_PredictEveryEmptyNeighbour);

void BM_AllTwoConnectDice(benchmark::State& state) {
    Board board(Dominoes);
    for (auto _ : state) benchmark::DoNotOptimize(board.logic.GetAllTwoConnectDice());
}
BENCHMARK(BM_AllTwoConnectDice);

void BM_EmptySlotQueriesOnAFullBoard(benchmark::State& state) {
    Board board(Checker);
    for (auto _ : state) {
        benchmark::DoNotOptimize(board.logic.HasConnectEmptyDice());
        benchmark::DoNotOptimize(board.graphic.CheckEmptyDiceNumber(9));
        benchmark::DoNotOptimize(board.graphic.HasEmptyDice());
    }
}
BENCHMARK(BM_EmptySlotQueriesOnAFullBoard);

}  // namespace
