/*
 * Runs the difficulty regulation of a round and chooses the easy level of a new one. For a level,
 * it draws a number, checks it against the history kept across runs, redraws on refusal and saves
 * the history after the choice. Within a round, it holds the count of placed pieces and the
 * current proposal, while the controller decides when and what to propose. The round, the player
 * and storage are reached through a replaceable context.
 */
#include "game/rules/DifficultyRegulationManager.h"

#include <algorithm>
#include <exception>
#include <string>

#include "core/log/QLog.h"
#include "core/random/SharedRandom.h"
#include "data/records/RoundRecordServices.h"
#include "data/tables/TableRoundDifficultyDao.h"
#include "game/rules/DifficultyContext.h"
#include "game/rules/DifficultyRoundContext.h"

namespace quell {
namespace {

template <std::size_t N>
bool InGroup(const std::array<int, N>& group, int number) {
    return std::find(group.begin(), group.end(), number) != group.end();
}

// The round records ask for easy levels before anything else has touched the manager.
class RoundDifficultyService final : public IRoundDifficulty {
public:
    int GetRandomLifetimeId() override {
        DifficultyRegulationManager* manager = DifficultyRegulationManager::Instance();
        return manager ? manager->GetRandomLifetimeId() : 0;
    }
};

// Rows from this position on draw their level; the earlier ones always give their first.
constexpr std::size_t kFirstDrawnRow = 20;

}  // namespace

// The controller is built while context_, declared after it, does not exist yet, so its
// constructor must not ask for the context.
DifficultyRegulationManager::DifficultyRegulationManager()
    : difficultyController(std::make_unique<DifficultyController>(*this)),
      context_(std::make_unique<DifficultyRoundContext>()) {}

DifficultyRegulationManager::~DifficultyRegulationManager() = default;

void DifficultyRegulationManager::Awake() {
    strategies = DifficultyStrategies::Load();
    lifeTimes = DifficultyLifeTimes::Load();
}

void DifficultyRegulationManager::SetContext(std::unique_ptr<DifficultyContext> context) {
    context_ = context ? std::move(context) : std::make_unique<DifficultyRoundContext>();
}

void DifficultyRegulationManager::InstallRoundService() {
    static RoundDifficultyService service;
    RoundRecordServices::SetDifficulty(&service);
}

void DifficultyRegulationManager::Reset(int id) {
    // Cleared before the controller is reset, because its first due count is added to this one.
    DiceOnNum = 0;
    result = MatchResult::Empty();
    const GameType type = context_->CurrentGameType();
    if (type != GameType::MainGame && type != GameType::Mini_Shape && type != GameType::Mini_OverMax) id = 0;
    difficultyController->Reset(id);
}

void DifficultyRegulationManager::RefreshSteps() {
    difficultyController->UpdateStrategy();
}

void DifficultyRegulationManager::RefreshHandDices() {
    difficultyController->Check();
}

void DifficultyRegulationManager::Reject() {
    result = MatchResult::Empty();
    // The due count moves on by one from its old value: 10 becomes 11, with no new gap drawn.
    difficultyController->nextValues += 1;
}

void DifficultyRegulationManager::Continue() {
    result = MatchResult::Empty();
    difficultyController->UpdateValues();
}

int DifficultyRegulationManager::GetRandomLifetimeId() {
    // A failed load leaves the pointer null, so the next call tries again.
    if (!roundDifficultyConfigs) LoadConfigs();
    if (!roundDifficultyConfigs) return 0;
    History();
    _lastEasyLevel = GetEasyLevel();
    context_->SaveDiffHistory(History());
    QLog::Log("EasyLevel:" + std::to_string(_lastEasyLevel));
    return _lastEasyLevel;
}

void DifficultyRegulationManager::LoadConfigs() {
    const int group = context_->GroupId();
    if (group < 1 || group > 4) {
        QLog::Error("group id 错误，无法读取难度信息！");
        return;
    }
    const std::string path = "Tables/RoundDifficulty" + std::to_string(group) + ".json";
    auto table = std::make_unique<TableRoundDifficultyDao>();
    try {
        table->LoadDataFile(path);
    } catch (const std::exception& error) {
        QLog::Error("Difficulty: the table {0} could not be read: {1}", path, error.what());
        return;
    }
    // Stored only after a full read, so a failed one keeps the table that was there.
    roundDifficultyConfigs = std::move(table);
}

// The fixed levels 0, 40, 52 and 53 lie in none of the three exclusion groups, so HandleMutex
// accepts them at once.
int DifficultyRegulationManager::DrawEasyLevel(int playCount) {
    switch (context_->GroupId()) {
        case 1:
        case 3:
            return 0;
        case 2:
            return 40;
        case 4:
            switch (context_->TypeId()) {
                case 1:
                case 2:
                    return 52;
                case 3:
                case 4:
                    return 53;
                default:
                    return 40;
            }
        default:
            break;
    }
    if (!roundDifficultyConfigs) return 0;
    const auto& rows = roundDifficultyConfigs->CacheList();
    for (std::size_t i = rows.size(); i-- > 0;) {
        const auto& row = rows[i];
        if (!row || row->round > playCount) continue;
        if (row->easyLevels.empty()) return 0;
        if (i < kFirstDrawnRow) return row->easyLevels.front();
        const int pick = SharedRandom::Get().Range(0, static_cast<int>(row->easyLevels.size()));
        return row->easyLevels[static_cast<std::size_t>(pick)];
    }
    return 0;
}

int DifficultyRegulationManager::GetEasyLevel() {
    const int playCount = context_->TotalMainPlayCount();
    DiffHistory& history = History();
    while (true) {
        const int number = DrawEasyLevel(playCount);
        // Before the first counted round the draw stands as it is, and the history is left
        // untouched.
        if (playCount == 0) return number;
        if (HandleMutex(number)) {
            history.protectTime = 0;
            return number;
        }
        history.protectTime += 1;
        // Counting from 0 with the limit 100, the hundredth refusal still leads to another draw
        // and the 101st gives 0.
        if (history.protectTime > protectTime) {
            history.protectTime = 0;
            return 0;
        }
    }
}

bool DifficultyRegulationManager::HandleMutex(int number) {
    const int playCount = context_->TotalMainPlayCount();
    DiffHistory& history = History();
    if (InGroup(diffGroup1, number)) {
        if (history.nextDiff1Round > playCount) return false;
        // Level 12 taken at count 10 sets 16, so 12 and 24 are refused through 15 and accepted
        // from 16.
        history.nextDiff1Round = playCount + 6;
        return true;
    }
    if (InGroup(diffGroup2, number)) {
        if (history.nextDiff2Round > playCount) return false;
        history.nextDiff2RoundIndex += 1;
        // Two levels of this group may pass before a pause: if the second comes at count 11, the
        // bound is 13, so 12 is refused and 13 accepted.
        if (history.nextDiff2RoundIndex >= 2) {
            history.nextDiff2Round = playCount + 2;
            history.nextDiff2RoundIndex = 0;
        }
        return true;
    }
    if (InGroup(diffGroup3, number)) {
        // A level of this group is never drawn twice in one count of rounds.
        if (history.nextDiff3Round >= playCount) return false;
        history.nextDiff3RoundIndex += 1;
        if (history.nextDiff3RoundIndex >= 2) {
            // A second level at count 8 sets 9; as the test above also refuses an equal count, the
            // group opens again at 10.
            history.nextDiff3Round = playCount + 1;
            history.nextDiff3RoundIndex = 0;
        }
        return true;
    }
    // A level outside the groups breaks the runs of groups 2 and 3, but pauses already set remain.
    history.nextDiff2RoundIndex = 0;
    history.nextDiff3RoundIndex = 0;
    return true;
}

const DifficultyStrategy* DifficultyRegulationManager::GetStrategy(int id) const {
    // The first match wins, and the pointer aims into the list, so it must not be kept across a
    // reload.
    for (const DifficultyStrategy& strategy : strategies.difficultyStrategies)
        if (strategy.id == id) return &strategy;
    return nullptr;
}

const DifficultyLifeTime* DifficultyRegulationManager::GetLifetime(int id) const {
    for (const DifficultyLifeTime& lifeTime : lifeTimes.lifeTimes)
        if (lifeTime.id == id) return &lifeTime;
    return nullptr;
}

DiffHistory& DifficultyRegulationManager::History() {
    if (!diffHistory) {
        // Loaded once and then changed in place; the callers share this one copy through the
        // reference.
        diffHistory = context_->LoadDiffHistory();
        // A negative count would let the redraws of GetEasyLevel run practically forever.
        if (diffHistory->protectTime < 0) diffHistory->protectTime = 0;
    }
    return *diffHistory;
}

}  // namespace quell
