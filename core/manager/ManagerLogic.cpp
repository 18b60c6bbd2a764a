#include "core/manager/ManagerLogic.h"

#include <algorithm>

#include "engine/app/Time.h"
#include "engine/scene/SafeCall.h"

namespace quell {

namespace {

template <class T>
void Erase(std::vector<T*>& list, T* item) {
    if (!item) return;
    list.erase(std::remove(list.begin(), list.end(), item), list.end());
}

}  // namespace

ManagerLogic::ManagerLogic() : deltaTime_([] { return engine::Time::deltaTime(); }) {}

void ManagerLogic::SetDeltaTimeSource(std::function<float()> source) {
    deltaTime_ =
        source ? std::move(source) : std::function<float()>([] { return engine::Time::deltaTime(); });
}

void ManagerLogic::RegisterManager(ManagerBase* manager, LogicWeight weight) {
    if (!manager) return;
    manager->SetRoot(root_, weight);
    engine::SafeCall("ManagerLogic OnAwake", [&] { manager->OnAwake(); });
    ManagerList.push_back(manager);
}

void ManagerLogic::OnInit(LogicWeight weight) {
    // Index walk: a manager registered from an OnInit is initialised in the same pass.
    for (std::size_t i = 0; i < ManagerList.size(); ++i) {
        ManagerBase* manager = ManagerList[i];
        if (manager->logicWeight() < weight) continue;
        if (std::find(ManagerInitedList.begin(), ManagerInitedList.end(), manager) != ManagerInitedList.end())
            continue;
        if (auto* u = dynamic_cast<IUpdate*>(manager)) UpdateList.push_back(u);
        if (auto* l = dynamic_cast<ILateTick*>(manager)) LatUpdateList.push_back(l);
        if (auto* p = dynamic_cast<IPhysicsTick*>(manager)) FixUpdateList.push_back(p);
        if (auto* s = dynamic_cast<ISlowUpdate*>(manager)) SlowUpdateList.push_back(s);
        engine::SafeCall("ManagerLogic OnInit", [&] { manager->OnInit(); });
        ManagerInitedList.push_back(manager);
    }
    RefreshSlowUpdateTimeStamp();
}

void ManagerLogic::OnReset(LogicWeight weight) {
    // Snapshot: a reset hook may register or reset other managers.
    std::vector<ManagerBase*> inited = ManagerInitedList;
    for (auto it = inited.rbegin(); it != inited.rend(); ++it) {
        ManagerBase* manager = *it;
        if (manager->logicWeight() > weight) continue;
        if (std::find(ManagerInitedList.begin(), ManagerInitedList.end(), manager) == ManagerInitedList.end())
            continue;
        Erase(UpdateList, dynamic_cast<IUpdate*>(manager));
        Erase(LatUpdateList, dynamic_cast<ILateTick*>(manager));
        Erase(FixUpdateList, dynamic_cast<IPhysicsTick*>(manager));
        Erase(SlowUpdateList, dynamic_cast<ISlowUpdate*>(manager));
        engine::SafeCall("ManagerLogic OnReset", [&] { manager->OnReset(); });
        Erase(ManagerInitedList, manager);
    }
    RefreshSlowUpdateTimeStamp();
}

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
                a -= SLOW_DELTA_TIME;
            }
            if (i < SlowUpdateTimeStamp.size()) SlowUpdateTimeStamp[i] = a;
        }
    }
    for (std::size_t i = 0; i < UpdateList.size(); ++i) {
        IUpdate* manager = UpdateList[i];
        engine::SafeCall("ManagerLogic OnUpdate", [&] { manager->OnUpdate(dt); });
    }
}

void ManagerLogic::OnLateTick() {
    for (std::size_t i = 0; i < LatUpdateList.size(); ++i) {
        ILateTick* manager = LatUpdateList[i];
        engine::SafeCall("ManagerLogic OnLateTick", [&] { manager->OnLateTick(deltaTime_()); });
    }
}

void ManagerLogic::OnPhysicsTick() {
    for (std::size_t i = 0; i < FixUpdateList.size(); ++i) {
        IPhysicsTick* manager = FixUpdateList[i];
        engine::SafeCall("ManagerLogic OnPhysicsTick", [&] { manager->OnPhysicsTick(deltaTime_()); });
    }
}

template <class Fn>
void ManagerLogic::ForEachInited(const char* hook, Fn&& fn) {
    // The count is read once; a manager reset during the walk still hears this call.
    std::vector<ManagerBase*> inited = ManagerInitedList;
    for (ManagerBase* manager : inited) engine::SafeCall(hook, [&] { fn(*manager); });
}

void ManagerLogic::OnPause(bool paused) {
    ForEachInited("ManagerLogic OnPause", [paused](ManagerBase& m) { m.OnPause(paused); });
}

void ManagerLogic::OnFocus(bool focus) {
    ForEachInited("ManagerLogic OnFocus", [focus](ManagerBase& m) { m.OnFocus(focus); });
}

void ManagerLogic::OnExitScene() {
    ForEachInited("ManagerLogic OnExitScene", [](ManagerBase& m) { m.OnExitScene(); });
}

void ManagerLogic::OnEnterScene() {
    ForEachInited("ManagerLogic OnEnterScene", [](ManagerBase& m) { m.OnEnterScene(); });
}

void ManagerLogic::OnDestroy() {
    std::vector<ManagerBase*> registered = ManagerList;
    for (auto it = registered.rbegin(); it != registered.rend(); ++it)
        engine::SafeCall("ManagerLogic OnDestroy", [&] { (*it)->OnDestroy(); });
    ManagerList.clear();
    ManagerInitedList.clear();
    UpdateList.clear();
    FixUpdateList.clear();
    LatUpdateList.clear();
    SlowUpdateList.clear();
    SlowUpdateTimeStamp.clear();
}

}  // namespace quell
