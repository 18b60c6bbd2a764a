#pragma once

#include <array>
#include <memory>
#include <optional>

#include "core/singleton/MonoSingleton.h"
#include "data/types/DiffHistory.h"
#include "game/rules/DifficultyController.h"
#include "game/rules/DifficultyLifeTimes.h"
#include "game/rules/DifficultyStrategies.h"
#include "game/rules/MatchResult.h"

namespace quell {

class DifficultyContext;
class TableRoundDifficultyDao;

// Shapes the next pieces now and then: holds the authored plans, chooses the easy level of a new
// main-game round from the player's test group and keeps the current proposal for the next piece.
// A round runs: Reset at its init state, RefreshSteps after each placement, RefreshHandDices before
// each next piece, then Continue when the proposal was taken or Reject when it was not.
// Main thread only.
class DifficultyRegulationManager : public MonoSingleton<DifficultyRegulationManager> {
public:
    DifficultyRegulationManager();
    ~DifficultyRegulationManager() override;

    // Loads the two plan assets.
    void Awake() override;

    // A new round on the plan of easy level `id`; challenge modes other than shape and over-max
    // always play without a plan.
    void Reset(int id);
    // After each placement, once DiceOnNum and the round's dice step have counted it.
    void RefreshSteps();
    // Before the next piece is chosen: makes the proposal when one is due.
    void RefreshHandDices();
    bool HasResult() const { return result != MatchResult::Empty(); }
    const MatchResult& Result() const { return result; }
    // The proposal was not taken: try again at the next piece.
    void Reject();
    // The proposal was taken: schedule the next one.
    void Continue();

    // The easy level of a new main-game round; the history is saved after every choice.
    int GetRandomLifetimeId();
    // The player's group's difficulty table; none for a group outside 1 to 4.
    void LoadConfigs();
    int GetEasyLevel();
    // Whether `number` may follow the levels chosen before; accepting records it in the history.
    bool HandleMutex(int number);
    const DifficultyStrategy* GetStrategy(int id) const;
    const DifficultyLifeTime* GetLifetime(int id) const;

    // Where the round, the player and the history are read; null puts the game's own back.
    void SetContext(std::unique_ptr<DifficultyContext> context);
    DifficultyContext& Context() const { return *context_; }
    // Lets the round records draw the easy levels of new rounds through the one instance.
    static void InstallRoundService();

    DifficultyStrategies strategies;
    DifficultyLifeTimes lifeTimes;
    std::unique_ptr<DifficultyController> difficultyController;
    int _lastEasyLevel = -999;
    std::unique_ptr<TableRoundDifficultyDao> roundDifficultyConfigs;
    // Pieces placed since the round's regulation was reset; the round controller counts them.
    int DiceOnNum = 0;
    MatchResult result = MatchResult::Empty();
    // Easy levels of one group may not follow each other too closely.
    static constexpr std::array<int, 2> diffGroup1{12, 24};
    static constexpr std::array<int, 3> diffGroup2{5, 2, 10};
    static constexpr std::array<int, 6> diffGroup3{14, 29, 17, 28, 30, 31};
    // Loaded on first use.
    std::optional<DiffHistory> diffHistory;
    // Refused draws allowed in a row before level 0 is taken.
    int protectTime = 100;

private:
    DiffHistory& History();
    // The level the player's group and type prescribe, or a draw from the table.
    int DrawEasyLevel(int playCount);

    std::unique_ptr<DifficultyContext> context_;
};

}  // namespace quell
