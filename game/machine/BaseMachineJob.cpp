/*
 * Binds both kinds of board job to the round that was current when they were constructed. The
 * round is checked again on every gameController() call, so a job should ask each time, test for
 * null and not keep the pointer between steps.
 */
#include "game/machine/BaseMachineJob.h"

#include "game/controllers/BaseGameController.h"
#include "game/machine/BaseMachineMasterJob.h"
#include "game/startup/PlayLogic.h"

namespace quell {
namespace {

BaseGameController* CurrentRound() {
    return PlayLogic::Instance().Controller();
}

std::weak_ptr<void> AliveOf(BaseGameController* round) {
    return round ? round->AliveToken() : std::weak_ptr<void>{};
}

// Both checks are needed: the token catches a destroyed round whose address a newer one may have
// reused, the comparison a round that is still alive but no longer current.
BaseGameController* SameRound(BaseGameController* round, const std::weak_ptr<void>& alive) {
    if (!round || alive.expired()) return nullptr;
    return CurrentRound() == round ? round : nullptr;
}

}  // namespace

// The token is taken from round_, which works because round_ is declared before roundAlive_ and so
// is initialized first.
BaseMachineJob::BaseMachineJob(std::string name)
    : DependentJob(std::move(name)), round_(CurrentRound()), roundAlive_(AliveOf(round_)) {}

BaseMachineJob::BaseMachineJob(std::string name, std::vector<Ptr> dependencies)
    : DependentJob(std::move(name), std::move(dependencies)),
      round_(CurrentRound()),
      roundAlive_(AliveOf(round_)) {}

BaseGameController* BaseMachineJob::gameController() const {
    return SameRound(round_, roundAlive_);
}

BaseMachineMasterJob::BaseMachineMasterJob(std::string name)
    : MasterJob(std::move(name)), round_(CurrentRound()), roundAlive_(AliveOf(round_)) {}

BaseGameController* BaseMachineMasterJob::gameController() const {
    return SameRound(round_, roundAlive_);
}

}  // namespace quell
