/*
 * Gives the board states their logging, naming and deferred calls. DelayCall and NextFrameCall
 * wrap their action in Guarded, which drops it once the state is destroyed; RoundDelayCall adds a
 * second check that the state's round is still being played.
 */
#include "game/machine/MachineStateBase.h"

#include <typeinfo>

#include "core/async/AsyncProcessorManager.h"
#include "core/log/LogManager.h"
#include "core/text/TypeName.h"
#include "game/controllers/BaseGameController.h"
#include "game/machine/MachineFsmController.h"
#include "game/startup/PlayLogic.h"

namespace quell {

MachineStateBase::MachineStateBase(EMachineState stateType, MachineFsmController& machine)
    : FsmStateBase(stateType, machine), logic(PlayLogic::Instance().Controller()) {}

MachineStateBase::~MachineStateBase() = default;

void MachineStateBase::Enter(const std::any& /*userData*/) {
    LoomFramework::LogManager::Log("Enter " + StateName() + " machine state!!!");
}

void MachineStateBase::ReEnter(const std::any& /*userData*/) {
    LoomFramework::LogManager::Log("ReEnter " + StateName() + " machine state!!!");
}

MachineFsmController& MachineStateBase::machine() const {
    // The cast holds because the constructor accepts nothing but a MachineFsmController.
    return static_cast<MachineFsmController&>(*controller);
}

std::string MachineStateBase::StateName() const {
    // States are plain classes: the name is what follows the last qualifier.
    const std::string full = DemangledName(typeid(*this));
    const std::size_t colon = full.rfind("::");
    // For "quell::MachineStateChainInit" the last "::" is at index 5, so the name starts at index
    // 7.
    return colon == std::string::npos ? full : full.substr(colon + 2);
}

std::function<void()> MachineStateBase::Guarded(std::function<void()> action) const {
    // Only a weak reference is captured: a shared one would keep the token alive and the check
    // would never see the state go.
    return [alive = std::weak_ptr<int>(alive_), action = std::move(action)] {
        if (!alive.expired() && action) action();
    };
}

std::uint32_t MachineStateBase::DelayCall(float seconds, std::function<void()> action) {
    return AsyncProcessorManager::AddTimeProcessor(seconds, Guarded(std::move(action)));
}

std::uint32_t MachineStateBase::NextFrameCall(std::function<void()> action) {
    return AsyncProcessorManager::AddFrameProcessor(1, Guarded(std::move(action)));
}

bool MachineStateBase::IsPlaying(const BaseGameController* round) {
    // The order matters: round is dereferenced only after it has matched the current controller,
    // so a stale pointer is compared but not read.
    return round != nullptr && PlayLogic::Instance().Controller() == round && !round->leftToLobby;
}

bool MachineStateBase::IsRoundGone() const {
    return !IsPlaying(logic);
}

std::uint32_t MachineStateBase::RoundDelayCall(float seconds, std::function<void()> action) {
    // Capturing this is fine here because DelayCall's guard runs before this body.
    return DelayCall(seconds, [this, action = std::move(action)] {
        if (IsRoundGone()) {
            LoomFramework::LogManager::Log(StateName() + ": the round is gone, its page stays closed");
            return;
        }
        if (action) action();
    });
}

bool MachineStateBase::ReadFlag(const std::any& userData) {
    // The pointer form of any_cast gives null on a type mismatch instead of throwing, so a boxed
    // int 1 reads as false.
    const bool* flag = std::any_cast<bool>(&userData);
    return flag != nullptr && *flag;
}

}  // namespace quell
