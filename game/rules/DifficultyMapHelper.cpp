/*
 * Scans the board for proposals of one or two dice. The connect and relate requests look for an
 * empty slot beside a die of value 5 or less and name that slot with the die's value; the
 * different requests count the values on the board and name the rarest without a slot. Each
 * request fetches the merge logic and its board anew. A random starting die varies the answers of
 * the connect and relate requests.
 */
#include "game/rules/DifficultyMapHelper.h"

#include <algorithm>
#include <array>
#include <cstdlib>
#include <utility>

#include "core/random/SharedRandom.h"
#include "game/board/DiceItem.h"
#include "game/board/SlotItem.h"
#include "game/rules/CombineLogic.h"
#include "game/rules/GameGraphic.h"
#include "game/startup/GDirection.h"

namespace quell {
namespace {

// Proposals never offer a die that is already at the board's maximum.
constexpr int kHighestProposed = 5;

// An empty slot together with the value of the die it was found beside.
struct Candidate {
    int row = 0;
    int col = 0;
    int value = 0;
};

// Two slots a pair of dice could not both be beside as one piece: in one line, two or more apart.
bool TooFarInLine(const Candidate& a, const Candidate& b) {
    // Rows 2 and 4 of one column are too far apart, rows 2 and 3 are not.
    if (a.col == b.col && std::abs(a.row - b.row) >= 2) return true;
    if (a.row == b.row && std::abs(a.col - b.col) >= 2) return true;
    return false;
}

}  // namespace

DifficultyMapHelper::DifficultyMapHelper(BoardSource board) : board_(std::move(board)) {}

MatchResult DifficultyMapHelper::GetResult(int row, int col, int number) {
    return MatchResult(1, {row}, {col}, {number});
}

SlotItem* DifficultyMapHelper::FirstEmptyNeighbour(const GameGraphic& graphic, const DiceItem& dice) {
    // The direction list read with x along rows and y along columns.
    for (const GDirection& direction : GDirection::RotateGDirections) {
        SlotItem* slot = graphic.GetSlotItem(dice.row + direction.x, dice.col + direction.y);
        if (slot && slot->number == 0) return slot;
    }
    return nullptr;
}

MatchResult DifficultyMapHelper::FirstFittingDice(const GameGraphic& graphic,
                                                  const std::vector<DiceItem*>& dice) {
    const int count = static_cast<int>(dice.size());
    if (count == 0) return MatchResult::Empty();
    const int start = SharedRandom::Get().Range(0, count);
    for (int i = 0; i < count; ++i) {
        // Wraps round the list: with three dice and start 2 the order is 2, 0, 1.
        const DiceItem* die = dice[static_cast<std::size_t>((start + i) % count)];
        if (!die || die->number > kHighestProposed) continue;
        if (const SlotItem* slot = FirstEmptyNeighbour(graphic, *die))
            return GetResult(slot->row, slot->col, die->number);
    }
    return MatchResult::Empty();
}

MatchResult DifficultyMapHelper::GetOneConnect() {
    CombineLogic* logic = board_ ? board_() : nullptr;
    GameGraphic* graphic = logic ? logic->graphic() : nullptr;
    if (!graphic) return MatchResult::Empty();
    return FirstFittingDice(*graphic, logic->GetAllTwoConnectDice());
}

// Uses the same search as GetOneConnect over the dice in use, so it can succeed where no pair has
// a free side.
MatchResult DifficultyMapHelper::GetOneRelate() {
    CombineLogic* logic = board_ ? board_() : nullptr;
    GameGraphic* graphic = logic ? logic->graphic() : nullptr;
    if (!graphic) return MatchResult::Empty();
    return FirstFittingDice(*graphic, graphic->UsedDices());
}

MatchResult DifficultyMapHelper::GetTwoConnect() {
    CombineLogic* logic = board_ ? board_() : nullptr;
    GameGraphic* graphic = logic ? logic->graphic() : nullptr;
    if (!graphic) return MatchResult::Empty();
    const std::vector<DiceItem*> paired = logic->GetAllTwoConnectDice();
    const int count = static_cast<int>(paired.size());
    if (count == 0) return MatchResult::Empty();

    std::vector<Candidate> candidates;
    const int start = SharedRandom::Get().Range(0, count);
    for (int i = 0; i < count; ++i) {
        const DiceItem* die = paired[static_cast<std::size_t>((start + i) % count)];
        if (!die || die->number > kHighestProposed) continue;
        for (const GDirection& direction : GDirection::RotateGDirections) {
            const SlotItem* slot = graphic->GetSlotItem(die->row + direction.x, die->col + direction.y);
            // All free sides are collected, since the first one found may fit no partner.
            if (slot && slot->number == 0) candidates.push_back({slot->row, slot->col, die->number});
        }
    }

    // The latest candidate is matched against the earlier ones in order; one that fits none is
    // dropped and the next latest tried.
    while (candidates.size() >= 2) {
        // For candidates (1, 2) value 3, (4, 4) value 3 and (2, 3) value 5, the last is tried
        // against the first: the values differ and no row or column is shared, so the result pairs
        // 5 with 3.
        const Candidate last = candidates.back();
        for (std::size_t i = 0; i + 1 < candidates.size(); ++i) {
            const Candidate& earlier = candidates[i];
            if (earlier.value == last.value || TooFarInLine(earlier, last)) continue;
            return MatchResult(2, {last.row, earlier.row}, {last.col, earlier.col},
                               {last.value, earlier.value});
        }
        // Both tests are symmetric and the last candidate has now failed against all earlier ones,
        // so no pair is lost by dropping it.
        candidates.pop_back();
    }
    return MatchResult::Empty();
}

// With four 1s, no 2s, two 3s and nothing higher, the highest value is 3 and the result is 2, then
// 3: a value missing below the highest counts as the rarest.
std::vector<int> DifficultyMapHelper::GetDifferents() {
    CombineLogic* logic = board_ ? board_() : nullptr;
    GameGraphic* graphic = logic ? logic->graphic() : nullptr;

    std::array<int, kHighestProposed + 1> counts{};
    if (graphic) {
        for (int row = 0; row < graphic->RowCount(); ++row) {
            for (int col = 0; col < graphic->ColCount(); ++col) {
                const SlotItem* slot = graphic->GetSlotItem(row, col);
                if (slot && slot->number >= 1 && slot->number <= kHighestProposed)
                    ++counts[static_cast<std::size_t>(slot->number)];
            }
        }
    }
    // Values above the highest one on the board are not offered.
    int highest = kHighestProposed;
    while (highest >= 1 && counts[static_cast<std::size_t>(highest)] == 0) --highest;

    // A value held six times or more is plentiful enough never to be offered.
    constexpr int kPlentiful = 6;
    // The strict comparison gives ties to the lower value, and the result is 0 when every value is
    // excluded or held six times or more.
    auto rarest = [&](int excluded) {
        int found = 0;
        int fewest = kPlentiful;
        for (int value = 1; value <= highest; ++value) {
            const int count = counts[static_cast<std::size_t>(value)];
            if (value != excluded && count < fewest) {
                fewest = count;
                found = value;
            }
        }
        return found;
    };
    const int first = rarest(0);
    // If nothing qualified the first time, a second search would find nothing either.
    const int second = first == 0 ? 0 : rarest(first);

    std::vector<int> values{first, second};
    if (auto zero = std::find(values.begin(), values.end(), 0); zero != values.end()) values.erase(zero);
    return values;
}

MatchResult DifficultyMapHelper::GetOneDifferent() {
    const std::vector<int> values = GetDifferents();
    if (values.empty()) return MatchResult::Empty();
    return MatchResult(1, {}, {}, {values.front()});
}

MatchResult DifficultyMapHelper::GetTwoDifferent() {
    std::vector<int> values = GetDifferents();
    if (values.empty()) return MatchResult::Empty();
    // Taken before the call, because the list is moved in the same argument list and the order of
    // evaluation is not fixed.
    const int count = static_cast<int>(values.size());
    return MatchResult(count, {}, {}, std::move(values));
}

}  // namespace quell
