#pragma once

#include "core/manager/IManager.h"
#include "engine/app/Routine.h"
#include "engine/object/Ref.h"
#include "engine/scene/Component.h"

namespace quell {

// The state and default hooks shared by every Manager<T>; ManagerLogic drives managers through it.
// Derived managers override the hooks and call the base hook.
class ManagerBase : public IManager {
public:
    void SetRoot(engine::Ref<engine::Component> root, LogicWeight weight);

    LogicWeight logicWeight() const override { return _logicWeight; }
    bool isAwake() const { return isAwake_; }
    bool isInit() const { return isInit_; }
    // The host component on which the manager's frame-spanning routines run.
    const engine::Ref<engine::Component>& main() const { return main_; }

    void OnAwake() override { isAwake_ = true; }
    void OnInit() override { isInit_ = true; }
    void OnReset() override { isInit_ = false; }
    void OnPause(bool) override {}
    void OnFocus(bool) override {}
    void OnDestroy() override;
    void OnExitScene() override {}
    void OnEnterScene() override {}

    // Routines on the host; without a host (no SetRoot yet, or after OnDestroy) they log and do nothing.
    engine::RoutineId StartRoutine(engine::Routine routine);
    void StopRoutine(engine::RoutineId id);
    void StopAllRoutines();

protected:
    ManagerBase() = default;

private:
    LogicWeight _logicWeight = LogicWeight::GAME;
    bool isAwake_ = false;
    bool isInit_ = false;
    engine::Ref<engine::Component> main_;
};

}  // namespace quell
