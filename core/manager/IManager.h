#pragma once

#include "core/manager/LogicWeight.h"

namespace quell {

// The lifecycle every manager goes through, driven by ManagerLogic.
class IManager {
public:
    virtual ~IManager() = default;
    virtual LogicWeight logicWeight() const = 0;
    virtual void OnAwake() = 0;
    virtual void OnInit() = 0;
    virtual void OnReset() = 0;
    virtual void OnExitScene() = 0;
    virtual void OnEnterScene() = 0;
    virtual void OnDestroy() = 0;
    virtual void OnPause(bool paused) = 0;
    virtual void OnFocus(bool focus) = 0;
};

}  // namespace quell
