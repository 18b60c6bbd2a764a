#pragma once

#include <functional>
#include <vector>

#include "core/manager/LogicWeight.h"
#include "core/manager/ManagerBase.h"
#include "core/manager/UpdateKinds.h"
#include "engine/object/Ref.h"
#include "engine/scene/Component.h"

namespace quell {

// The manager driver: registers managers, initialises and resets them by weight (the lifecycle it
// shares with the proxies, WeightedLifecycle.h), and hands out the per-frame, late, physics-step
// and slow (once a second) ticks. Managers are singletons that live for the whole run, so the
// lists keep plain pointers. A throwing manager hook is logged and the walk goes on with the next
// manager.
class ManagerLogic {
public:
    static constexpr float SLOW_DELTA_TIME = 1.0f;

    ManagerLogic();

    void SetRoot(engine::Ref<engine::Component> root) { root_ = std::move(root); }
    const engine::Ref<engine::Component>& root() const { return root_; }
    // The scaled frame time the ticks hand out; the engine's scaled delta unless the game sets its own.
    void SetDeltaTimeSource(std::function<float()> source);

    // Hands the manager the root and weight, runs its OnAwake and appends it. Null is ignored.
    void RegisterManager(ManagerBase* manager, LogicWeight weight);
    void OnInit(LogicWeight weight);
    void OnReset(LogicWeight weight);
    void RefreshSlowUpdateTimeStamp();

    void OnUpdate();
    void OnLateTick();
    void OnPhysicsTick();
    void OnPause(bool paused);
    void OnFocus(bool focus);
    void OnExitScene();
    void OnEnterScene();
    // OnDestroy of every registered manager, last registered first; then every list is emptied.
    void OnDestroy();

    const std::vector<ManagerBase*>& managerList() const { return ManagerList; }
    const std::vector<ManagerBase*>& managerInitedList() const { return ManagerInitedList; }
    const std::vector<float>& slowUpdateTimeStamp() const { return SlowUpdateTimeStamp; }

private:
    engine::Ref<engine::Component> root_;
    std::function<float()> deltaTime_;
    std::vector<ManagerBase*> ManagerList;
    std::vector<ManagerBase*> ManagerInitedList;
    std::vector<IUpdate*> UpdateList;
    std::vector<IPhysicsTick*> FixUpdateList;
    std::vector<ILateTick*> LatUpdateList;
    std::vector<ISlowUpdate*> SlowUpdateList;
    std::vector<float> SlowUpdateTimeStamp;
};

}  // namespace quell
