/*
 * In-memory fakes of the four interfaces a round recorder talks to: board, achievements, daily
 * challenges and difficulty. Their state sits in public fields, so a test sets what the recorder
 * will read and afterwards inspects what it wrote. Calls without a visible result only raise a
 * counter.
 */
#pragma once

#include <algorithm>
#include <map>
#include <optional>
#include <set>
#include <utility>
#include <vector>

#include "data/records/IRoundAchievements.h"
#include "data/records/IRoundBoard.h"
#include "data/records/IRoundDailyChallenges.h"
#include "data/records/IRoundDifficulty.h"

namespace quell::testing {

// A board of rows x cols slots, minus its holes, that keeps its dice in a list.
class FakeRoundBoard final : public IRoundBoard {
public:
    explicit FakeRoundBoard(GameType type, std::set<std::pair<int, int>> holes = {})
        : type_(type), holes_(std::move(holes)) {}

    GameType gameType() const override { return type_; }
    std::vector<DiceData> UsedDices() const override { return dices; }
    std::optional<DiceData> DiceAt(int row, int col) const override {
        // The first match wins: if two dice shared a slot, the later one would be hidden here
        // while UsedDices still returned both.
        for (const DiceData& dice : dices) {
            if (dice.row == row && dice.col == col) return dice;
        }
        return std::nullopt;
    }
    bool HasSlot(int row, int col) const override {
        // Rows and columns run from 0 to 4. With a hole at {2, 2}, slot (2, 2) is refused although
        // it is in range, and (5, 0) is refused by the bounds.
        return row >= 0 && row < 5 && col >= 0 && col < 5 && !holes_.count({row, col});
    }
    void DeleteHandDices() override { ++handDeletes; }
    void DeleteNextHandDices() override { ++nextHandDeletes; }
    void ClearAll() override {
        dices.clear();
        ++clears;
    }
    void PlaceDices(const std::vector<DiceData>& placed) override {
        // Appends without clearing, so a rebuilt board matches its snapshot only if ClearAll ran
        // first.
        dices.insert(dices.end(), placed.begin(), placed.end());
    }
    void SetCurrentScore(int score) override { shownScore = score; }
    int CrowdedShapeId() const override { return crowdedShapeId; }

    std::vector<DiceData> dices;
    int handDeletes = 0;
    int nextHandDeletes = 0;
    int clears = 0;
    // Starts at -1 so that a shown score of 0 can be told from no call at all.
    int shownScore = -1;
    int crowdedShapeId = 0;

private:
    GameType type_;
    std::set<std::pair<int, int>> holes_;
};

class FakeAchievements final : public IRoundAchievements {
public:
    int currentScore() const override { return score; }
    void SetCurrentScore(int value) override { score = value; }
    int nextScore() const override { return next; }
    void SetNextScore(int value) override { next = value; }
    int nearlyMaxCount() const override { return nearlyMax; }
    void SetNearlyMaxCount(int value) override { nearlyMax = value; }
    int GetMinNextScore() const override { return minNext; }
    void RefreshRewardScore() override { ++refreshes; }

    int score = 0;
    int next = 0;
    int nearlyMax = 0;
    int minNext = 0;
    int refreshes = 0;
};

class FakeDailyChallenges final : public IRoundDailyChallenges {
public:
    std::optional<DailyData> GetDailyData(int index) const override {
        const auto it = entries.find(index);
        return it == entries.end() ? std::nullopt : std::optional<DailyData>(it->second);
    }
    std::map<int, DailyData> entries;
};

class FakeDifficulty final : public IRoundDifficulty {
public:
    int GetRandomLifetimeId() override {
        // Counted so that a test can prove a mode did not draw.
        ++draws;
        return level;
    }
    int level = 12;
    int draws = 0;
};

}  // namespace quell::testing
