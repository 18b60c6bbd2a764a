/*
 * Takes managers through their lifecycle and hands out the ticks from one list per schedule.
 * RegisterManager fills ManagerList; OnInit adds managers to ManagerInitedList and the tick lists,
 * and OnReset takes them out again. Pause, focus and scene events go to the initialised managers,
 * OnDestroy to all registered ones. SlowUpdateTimeStamp runs parallel to SlowUpdateList, so OnInit
 * and OnReset both rebuild it.
 */
#include "core/manager/ManagerLogic.h"

#include <algorithm>

#include "core/manager/WeightedLifecycle.h"
#include "engine/app/Time.h"
#include "engine/scene/SafeCall.h"

namespace quell {

namespace {

template <class T>
void Erase(std::vector<T*>& list, T* item) {
    // The dynamic_cast in OnReset gives null for a schedule the manager does not implement.
    if (!item) return;
    list.erase(std::remove(list.begin(), list.end(), item), list.end());
}

}  // namespace

ManagerLogic::ManagerLogic() : deltaTime_([] { return engine::Time::deltaTime(); }) {}

void ManagerLogic::SetDeltaTimeSource(std::function<float()> source) {
    // An empty function restores the engine's delta, since calling an empty std::function would
    // throw.
    deltaTime_ =
        source ? std::move(source) : std::function<float()>([] { return engine::Time::deltaTime(); });
}

void ManagerLogic::RegisterManager(ManagerBase* manager, LogicWeight weight) {
    lifecycle::Register(ManagerList, manager, "ManagerLogic OnAwake", [&](ManagerBase& m) {
        // The root is handed over at registration, so a root set later does not reach managers
        // already registered. The weight stored here is what OnInit and OnReset compare later.
        m.SetRoot(root_, weight);
        m.OnAwake();
    });
}

// Takes in this weight and higher: ACCOUNT (2) initialises ACCOUNT and SYSTEM managers but leaves
// GAME ones waiting.
void ManagerLogic::OnInit(LogicWeight weight) {
    lifecycle::InitByWeight(ManagerList, ManagerInitedList, weight, "ManagerLogic OnInit",
                            [this](ManagerBase& m) {
                                // The tick lists are joined before the manager's own OnInit, so a
                                // manager whose OnInit throws still gets its ticks.
                                if (auto* u = dynamic_cast<IUpdate*>(&m)) UpdateList.push_back(u);
                                if (auto* l = dynamic_cast<ILateTick*>(&m)) LatUpdateList.push_back(l);
                                if (auto* p = dynamic_cast<IPhysicsTick*>(&m)) FixUpdateList.push_back(p);
                                if (auto* s = dynamic_cast<ISlowUpdate*>(&m)) SlowUpdateList.push_back(s);
                                m.OnInit();
                            });
    RefreshSlowUpdateTimeStamp();
}

// Works the other way round from OnInit: ACCOUNT resets GAME and ACCOUNT managers and keeps SYSTEM
// ones.
void ManagerLogic::OnReset(LogicWeight weight) {
    lifecycle::ResetByWeight(ManagerInitedList, weight, "ManagerLogic OnReset", [this](ManagerBase& m) {
        Erase(UpdateList, dynamic_cast<IUpdate*>(&m));
        Erase(LatUpdateList, dynamic_cast<ILateTick*>(&m));
        Erase(FixUpdateList, dynamic_cast<IPhysicsTick*>(&m));
        Erase(SlowUpdateList, dynamic_cast<ISlowUpdate*>(&m));
        m.OnReset();
    });
    RefreshSlowUpdateTimeStamp();
}

// Spreads the slow ticks over the second: four managers start at 0, 0.25, 0.5 and 0.75, so the
// last one is due first, after about 0.25 s. Every call restarts all phases.
void ManagerLogic::RefreshSlowUpdateTimeStamp() {
    const std::size_t n = SlowUpdateList.size();
    SlowUpdateTimeStamp.assign(n, 0.0f);
    for (std::size_t i = 0; i < n; ++i)
        SlowUpdateTimeStamp[i] = static_cast<float>(i) / static_cast<float>(n);
}

void ManagerLogic::OnUpdate() {
    const float dt = deltaTime_();
    if (!SlowUpdateList.empty()) {
        // A slow tick may reset managers and so shrink both lists; the bounds are read each round.
        for (std::size_t i = 0; i < SlowUpdateTimeStamp.size() && i < SlowUpdateList.size(); ++i) {
            float a = SlowUpdateTimeStamp[i] + dt;
            if (a >= SLOW_DELTA_TIME) {
                ISlowUpdate* manager = SlowUpdateList[i];
                engine::SafeCall("ManagerLogic OnSlowUpdate",
                                 [&] { manager->OnSlowUpdate(SLOW_DELTA_TIME); });
                // The surplus is carried over: 0.95 plus a frame of 0.1 fires at 1.05 and keeps
                // 0.05. A manager gets at most one slow tick per frame, even after a long one.
                a -= SLOW_DELTA_TIME;
            }
            // Checked again because the tick just made may have shortened the list.
            if (i < SlowUpdateTimeStamp.size()) SlowUpdateTimeStamp[i] = a;
        }
    }
    // Walks by index because a hook may add or remove entries, which would invalidate iterators.
    for (std::size_t i = 0; i < UpdateList.size(); ++i) {
        IUpdate* manager = UpdateList[i];
        engine::SafeCall("ManagerLogic OnUpdate", [&] { manager->OnUpdate(dt); });
    }
}

void ManagerLogic::OnLateTick() {
    for (std::size_t i = 0; i < LatUpdateList.size(); ++i) {
        ILateTick* manager = LatUpdateList[i];
        // The time source is asked inside the guarded call, once for each manager.
        engine::SafeCall("ManagerLogic OnLateTick", [&] { manager->OnLateTick(deltaTime_()); });
    }
}

void ManagerLogic::OnPhysicsTick() {
    for (std::size_t i = 0; i < FixUpdateList.size(); ++i) {
        IPhysicsTick* manager = FixUpdateList[i];
        engine::SafeCall("ManagerLogic OnPhysicsTick", [&] { manager->OnPhysicsTick(deltaTime_()); });
    }
}

void ManagerLogic::OnPause(bool paused) {
    lifecycle::ForEach(ManagerInitedList, "ManagerLogic OnPause",
                       [paused](ManagerBase& m) { m.OnPause(paused); });
}

void ManagerLogic::OnFocus(bool focus) {
    lifecycle::ForEach(ManagerInitedList, "ManagerLogic OnFocus",
                       [focus](ManagerBase& m) { m.OnFocus(focus); });
}

void ManagerLogic::OnExitScene() {
    lifecycle::ForEach(ManagerInitedList, "ManagerLogic OnExitScene",
                       [](ManagerBase& m) { m.OnExitScene(); });
}

void ManagerLogic::OnEnterScene() {
    lifecycle::ForEach(ManagerInitedList, "ManagerLogic OnEnterScene",
                       [](ManagerBase& m) { m.OnEnterScene(); });
}

void ManagerLogic::OnDestroy() {
    lifecycle::ForEachNewestFirst(ManagerList, "ManagerLogic OnDestroy",
                                  [](ManagerBase& m) { m.OnDestroy(); });
    // Emptied only after the last hook has run; a manager must be registered again before OnInit
    // can reach it.
    ManagerList.clear();
    ManagerInitedList.clear();
    UpdateList.clear();
    FixUpdateList.clear();
    LatUpdateList.clear();
    SlowUpdateList.clear();
    SlowUpdateTimeStamp.clear();
}

}  // namespace quell
