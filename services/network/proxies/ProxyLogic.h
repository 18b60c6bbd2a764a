#pragma once

#include <vector>

#include "core/manager/LogicWeight.h"
#include "core/manager/WeightedLifecycle.h"
#include "services/network/proxies/IProxy.h"
#include "services/network/proxies/Proxy.h"

namespace quell {

// The proxy registry: runs the proxies' lifecycle steps by weight, through the lifecycle the manager
// driver uses too (WeightedLifecycle.h), so a throwing proxy step is logged and the next proxy
// still runs. Proxies are singletons that live for the whole run. Main thread only.
class ProxyLogic {
public:
    virtual ~ProxyLogic() = default;

    // Gives the proxy its weight, starts it up and appends it; null is skipped.
    template <class T>
    void RegisterProxy(Proxy<T>* proxy, LogicWeight weight) {
        lifecycle::Register(ProxyList, proxy, "ProxyLogic OnStartup", [weight](Proxy<T>& p) {
            p.SetlogicWeight(weight);
            p.OnStartup();
        });
    }

    virtual void OnStartup() {}
    // Initialises the proxies of at least this weight that are not initialised yet.
    virtual void OnInit(LogicWeight weight);
    // Resets the initialised proxies of at most this weight, newest first.
    virtual void OnReset(LogicWeight weight);
    virtual void OnShutdown();
    virtual void OnPause(bool paused);
    virtual void OnFocus(bool focused);

    std::vector<IProxy*> ProxyList;
    std::vector<IProxy*> ProxyInitedList;
};

}  // namespace quell
