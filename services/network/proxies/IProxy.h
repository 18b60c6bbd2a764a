#pragma once

#include "core/manager/LogicWeight.h"

namespace quell {

// The lifecycle of a proxy, driven by ProxyLogic after the managers' own steps.
class IProxy {
public:
    virtual ~IProxy() = default;
    virtual LogicWeight logicWeight() const = 0;
    virtual void OnStartup() = 0;
    virtual void OnInit() = 0;
    virtual void OnReset() = 0;
    virtual void OnShutdown() = 0;
    virtual void OnPause(bool paused) = 0;
    virtual void OnFocus(bool focused) = 0;
};

}  // namespace quell
