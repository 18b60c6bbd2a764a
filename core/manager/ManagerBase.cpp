/*
 * Holds a manager's host component and weight and runs its routines on that host. ManagerLogic
 * calls SetRoot before OnAwake, so routines can be started from there on, until OnDestroy drops
 * the host.
 */
#include "core/manager/ManagerBase.h"

#include "core/text/TypeName.h"
#include "engine/object/Log.h"

namespace quell {

void ManagerBase::SetRoot(engine::Ref<engine::Component> root, LogicWeight weight) {
    main_ = std::move(root);
    _logicWeight = weight;
}

void ManagerBase::OnDestroy() {
    // Running routines are not stopped here. An override that stops its own must do so before
    // calling this, because the stop methods need the host.
    main_.Reset();
    isAwake_ = false;
    isInit_ = false;
}

engine::RoutineId ManagerBase::StartRoutine(engine::Routine routine) {
    engine::Component* host = main_.get();
    if (!host) {
        engine::Log::Error("{}: no host component to run a routine on", DemangledName(typeid(*this)));
        return 0;
    }
    return engine::StartRoutine(*host, std::move(routine));
}

void ManagerBase::StopRoutine(engine::RoutineId id) {
    if (!main_) {
        engine::Log::Error("{}: no host component to stop a routine on", DemangledName(typeid(*this)));
        return;
    }
    engine::StopRoutine(id);
}

void ManagerBase::StopAllRoutines() {
    engine::Component* host = main_.get();
    if (!host) {
        engine::Log::Error("{}: no host component to stop routines on", DemangledName(typeid(*this)));
        return;
    }
    engine::StopAllRoutines(*host);
}

}  // namespace quell
