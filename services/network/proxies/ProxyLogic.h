#pragma once

#include <vector>

#include "core/manager/LogicWeight.h"
#include "services/network/proxies/IProxy.h"
#include "services/network/proxies/Proxy.h"

namespace quell {

// The proxy registry: runs the proxies' lifecycle steps by weight, as the manager layer does for
// managers. Proxies are singletons that live for the whole run, so the lists keep plain pointers.
// Main thread only.
class ProxyLogic {
public:
    virtual ~ProxyLogic() = default;

    // Gives the proxy its weight, starts it up and appends it; null is skipped.
    template <class T>
    void RegisterProxy(Proxy<T>* proxy, LogicWeight weight) {
        if (!proxy) return;
        proxy->SetlogicWeight(weight);
        proxy->OnStartup();
        ProxyList.push_back(proxy);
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
