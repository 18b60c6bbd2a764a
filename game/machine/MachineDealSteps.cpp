/*
 * Chooses the dice values of the next piece and preview in the round's record, then has a job fly
 * them into the hand. DrawHand must run before StartDeal, because the job is built from the values
 * the record holds at that moment. The caller keeps the deal as a weak pointer and asks IsDealing
 * whether it is still under way.
 */
#include "game/machine/MachineDealSteps.h"

#include <optional>
#include <string>
#include <utility>
#include <vector>

#include <fmt/core.h>

#include "core/jobs/DependentJob.h"
#include "core/log/LogManager.h"
#include "data/records/GameRecorder.h"
#include "game/controllers/GameControllerNormal.h"
#include "game/rules/CombineLogic.h"
#include "game/rules/DiceFlyinJob.h"
#include "game/rules/DifficultyRegulationManager.h"
#include "game/rules/MatchResult.h"

namespace quell::DealSteps {

Draw DrawHand(BaseGameController& round, bool restored, bool logPreview) {
    GameRecorder& recorder = *round.Recorder();
    if (restored) {
        // Hand and preview are drawn together, and just the hand is tested: a restored hand is
        // kept with whatever preview was saved beside it.
        if (recorder.randomNumbers.empty()) {
            recorder.randomNumbers = round.GetRandomHandDices();
            recorder.nextRandomNumbers = round.GetRandomHandDices();
        }
        return Draw::Kept;
    }
    if (recorder.randomNumbers.empty()) {
        if (round.InGuide()) {
            recorder.randomNumbers = {1};
            recorder.nextRandomNumbers = {1, 2};
        } else {
            recorder.randomNumbers = round.GetRandomHandDices();
            recorder.nextRandomNumbers = round.GetRandomHandDices();
        }
        return Draw::First;
    }

    // The piece the player saw as preview becomes the hand. After the guide's first draw, for
    // example, {1, 2} moves into the hand and a new preview is chosen below.
    recorder.randomNumbers = recorder.nextRandomNumbers;
    // The regulation is gone once the application has begun to quit; the draw is random then.
    DifficultyRegulationManager* difficulty = DifficultyRegulationManager::Instance();
    // Stays false without a regulation, which is why the calls under had need no null check of
    // their own.
    bool had = false;
    MatchResult result = MatchResult::Empty();
    if (difficulty) {
        difficulty->RefreshHandDices();
        had = difficulty->HasResult();
        result = difficulty->Result();
    }
    if (result != MatchResult::Empty())
        LoomFramework::LogManager::Log(
            fmt::format("<color=#E1FFFF>{0}</color>{1}", "match ", result.ToString()));

    std::optional<std::vector<int>> next;
    // Rounds that are not of the normal type leave next empty and so take the random draw below.
    if (auto* normal = dynamic_cast<GameControllerNormal*>(&round))
        next = normal->TryRefreshHandDicesByMatchResult(result);
    if (!next) {
        // The regulation gets one answer for each result it offered: Reject when the round could
        // not use it, Continue when it did.
        if (had) difficulty->Reject();
        next = round.GetRandomHandDices();
    } else if (had) {
        difficulty->Continue();
    }
    if (logPreview) {
        std::string line = "NextDice:";
        for (int value : *next) line += std::to_string(value) + " ";
        LoomFramework::LogManager::Log(line);
    }
    recorder.nextRandomNumbers = *next;

    // A pair that cannot be placed is drawn again rather than dealt.
    if (recorder.randomNumbers.size() > 1 && round.MatchLogic() && !round.MatchLogic()->HasConnectEmptyDice())
        recorder.randomNumbers = round.GetRandomHandDices();
    return Draw::Next;
}

bool IsDealing(const std::weak_ptr<DependentJob>& deal) {
    const std::shared_ptr<DependentJob> pending = deal.lock();
    // A deal that was never started, was destroyed or has completed gives false alike.
    return pending && !pending->hasCompleted();
}

void StartDeal(std::weak_ptr<DependentJob>& deal, const GameRecorder& recorder,
               std::function<void()> onDealt) {
    auto job = std::make_shared<DiceFlyinJob>(recorder.randomNumbers, recorder.nextRandomNumbers);
    // The handle and the completion handler are in place before Start, so a job that finishes at
    // once is not missed.
    deal = job;
    job->JobCompleteEvent.Add([onDealt = std::move(onDealt)](DependentJob&) {
        if (onDealt) onDealt();
    });
    job->Start();
}

}  // namespace quell::DealSteps
