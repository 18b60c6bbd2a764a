#pragma once

#include <any>
#include <array>
#include <concepts>
#include <cstring>
#include <functional>
#include <memory>
#include <stdexcept>
#include <type_traits>
#include <utility>
#include <vector>

#include <fmt/core.h>

#include "core/fsm/FsmParam.h"
#include "core/fsm/FsmStateBase.h"
#include "core/fsm/IFsmController.h"
#include "core/log/QLog.h"
#include "core/text/ToText.h"
#include "core/text/TypeName.h"

namespace quell {

// A finite-state machine over the key type T that owns one state per key. A switch is requested
// by key with an optional payload and carried out at the next UpdateState: the old state is left,
// the new one entered with the payload and updated in that same call. Requests made while a switch
// is being carried out (from Enter or Leave) are refused. Main thread only.
template <class T>
class FsmControllerBase : public IFsmController<T> {
public:
    using Comparer = std::function<bool(const T&, const T&)>;

    FsmControllerBase() = default;
    virtual ~FsmControllerBase() = default;
    FsmControllerBase(const FsmControllerBase&) = delete;
    FsmControllerBase& operator=(const FsmControllerBase&) = delete;

    void InitState() override { InitState(nullptr); }
    // Call before states are added. Without a comparer, keys compare with their own ==, or byte for
    // byte (with an error line) when they have none.
    virtual void InitState(Comparer comparer);
    virtual void UnInit();

    // Registers the state under `key`, replacing an earlier registration of that key.
    void AddState(T key, std::unique_ptr<FsmStateBase<T>> state);
    // Makes the state of `key` the one entered when there is no current state; an unknown key
    // leaves the default as it is.
    void SetDefault(T key);
    FsmStateBase<T>* GetState(T key) const override;
    FsmStateBase<T>* GetCurrentState() const override { return currentState; }
    // The key of the current state, or T{} when there is none.
    T CurrentStateType() const { return currentState ? currentState->StateType() : T{}; }
    bool Switching() const { return switching; }
    // A switch was requested and waits for the next UpdateState.
    bool HasTargetState() const { return targetState != nullptr; }

    // False, with a warning line, while a switch is under way and for a key that has no state:
    // delayed calls of an ended round still ask, and the machine stays where it is.
    bool SwitchState(T key, std::any userData = {}) override;
    bool SwitchStateImmediately(T key, std::any userData = {}) override;
    // Switch only when the transition is valid; the result is always true.
    virtual bool TrySwitchStateImmediately(T key, std::any userData = {});
    virtual bool TrySwitchState(T key, std::any userData = {});
    bool IsTransitionValid(T key) const;

    void UpdateState(float dt) override;

    bool LeaveCurrentState();
    void StopStateManager();

    bool IsInXState(T key) const { return KeyEquals(CurrentStateType(), key); }
    template <class X>
    bool IsInXState() const {
        return dynamic_cast<const X*>(currentState) != nullptr;
    }

protected:
    bool KeyEquals(const T& a, const T& b) const {
        if (dicComparer) return dicComparer(a, b);
        if constexpr (std::equality_comparable<T>) {
            return a == b;
        } else {
            static_assert(std::has_unique_object_representations_v<T>,
                          "a key type without == needs a comparer");
            return std::memcmp(&a, &b, sizeof(T)) == 0;
        }
    }
    FsmStateBase<T>* Lookup(const T& key) const;

    FsmStateBase<T>* currentState = nullptr;
    FsmStateBase<T>* targetState = nullptr;
    FsmStateBase<T>* defaultState = nullptr;
    FsmStateBase<T>* lastState = nullptr;
    bool switching = false;
    Comparer dicComparer;
    // Few states per machine, and keys may only have an equality: a list serves as the map.
    std::vector<std::pair<T, std::unique_ptr<FsmStateBase<T>>>> allStates;
    std::array<float, 3> floatParams{};
    std::array<int, 3> intParams{};
    std::unique_ptr<FsmParam> valueParams;

private:
    T targetKey_{};
    // States replaced by a later registration stay alive: the machine may still point at them.
    std::vector<std::unique_ptr<FsmStateBase<T>>> retired_;
};

// ---- template definitions

template <class T>
void FsmControllerBase<T>::InitState(Comparer comparer) {
    // A key without an equality of its own is compared byte for byte, which is slower to look up.
    if constexpr (!std::equality_comparable<T>)
        if (!comparer)
            QLog::Error(fmt::format("{} 是没有实现IEquatable值类型, 需要一个IEqualityComparer，避免GC~！~！",
                                    TypeName<T>()));
    dicComparer = std::move(comparer);
    for (auto& [key, state] : allStates) retired_.push_back(std::move(state));
    allStates.clear();
}

template <class T>
void FsmControllerBase<T>::UnInit() {
    if (valueParams) valueParams->ReleaseAll();
}

template <class T>
FsmStateBase<T>* FsmControllerBase<T>::Lookup(const T& key) const {
    for (const auto& [k, state] : allStates) {
        if (KeyEquals(k, key)) return state.get();
    }
    return nullptr;
}

template <class T>
void FsmControllerBase<T>::AddState(T key, std::unique_ptr<FsmStateBase<T>> state) {
    for (auto& [k, existing] : allStates) {
        if (KeyEquals(k, key)) {
            retired_.push_back(std::move(existing));
            existing = std::move(state);
            return;
        }
    }
    allStates.emplace_back(std::move(key), std::move(state));
}

template <class T>
void FsmControllerBase<T>::SetDefault(T key) {
    if (FsmStateBase<T>* state = Lookup(key)) defaultState = state;
}

template <class T>
FsmStateBase<T>* FsmControllerBase<T>::GetState(T key) const {
    return Lookup(key);
}

template <class T>
bool FsmControllerBase<T>::SwitchState(T key, std::any userData) {
    if (switching) {
        QLog::Warning("fsm is switching state, please don't do that again~!~!~!");
        return false;
    }
    FsmStateBase<T>* state = Lookup(key);
    if (!state) {
        QLog::Warning("this fsm does't contians type:{0} ", ToText(key));
        return false;
    }
    targetState = state;
    targetKey_ = key;
    state->userData = std::move(userData);
    return true;
}

template <class T>
bool FsmControllerBase<T>::SwitchStateImmediately(T key, std::any userData) {
    if (switching) {
        QLog::Warning("fsm is switching state, please don't do that again~!~!~!");
        return false;
    }
    if (!SwitchState(key, std::move(userData))) return false;
    UpdateState(0.0f);
    return true;
}

template <class T>
bool FsmControllerBase<T>::IsTransitionValid(T key) const {
    if (!Lookup(key)) {
        QLog::Warning("this fsm does't contians type:{0} ", ToText(key));
        return false;
    }
    return currentState == nullptr || currentState->CanTransTo(key);
}

template <class T>
bool FsmControllerBase<T>::TrySwitchState(T key, std::any userData) {
    if (IsTransitionValid(key)) SwitchState(key, std::move(userData));
    return true;
}

template <class T>
bool FsmControllerBase<T>::TrySwitchStateImmediately(T key, std::any userData) {
    if (IsTransitionValid(key)) SwitchStateImmediately(key, std::move(userData));
    return true;
}

template <class T>
void FsmControllerBase<T>::UpdateState(float dt) {
    if (targetState) {
        {
            // Cleared however Leave or Enter ends, so a throwing state cannot lock the machine.
            struct Guard {
                bool& flag;
                ~Guard() { flag = false; }
            } guard{switching};
            switching = true;
            if (currentState) {
                lastState = currentState;
                currentState->Leave();
            }
            FsmStateBase<T>* next = Lookup(targetKey_);
            currentState = next ? next : targetState;
            std::any payload = targetState->userData;
            targetState = nullptr;
            currentState->Enter(payload);
        }
        currentState->Update(dt);
    } else if (!currentState) {
        if (defaultState) {
            currentState = defaultState;
            currentState->Enter(std::any{});
        }
    } else {
        currentState->Update(dt);
    }
}

template <class T>
bool FsmControllerBase<T>::LeaveCurrentState() {
    if (!currentState) return false;
    currentState->Leave();
    currentState = nullptr;
    return true;
}

template <class T>
void FsmControllerBase<T>::StopStateManager() {
    if (currentState) currentState->Leave();
    currentState = nullptr;
}

}  // namespace quell
