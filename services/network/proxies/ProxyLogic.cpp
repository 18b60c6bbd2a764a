#include "services/network/proxies/ProxyLogic.h"

#include <algorithm>
#include <typeinfo>

#include "core/log/QLog.h"
#include "core/text/TypeName.h"

namespace quell {

void ProxyLogic::OnInit(LogicWeight weight) {
    for (IProxy* proxy : std::vector<IProxy*>(ProxyList)) {
        if (proxy->logicWeight() < weight) continue;
        if (std::find(ProxyInitedList.begin(), ProxyInitedList.end(), proxy) != ProxyInitedList.end())
            continue;
        proxy->OnInit();
        ProxyInitedList.push_back(proxy);
    }
}

void ProxyLogic::OnReset(LogicWeight weight) {
    const std::vector<IProxy*> inited = ProxyInitedList;
    for (auto it = inited.rbegin(); it != inited.rend(); ++it) {
        IProxy* proxy = *it;
        if (proxy->logicWeight() > weight) continue;
        QLog::Log("OnReset:{0}", ShortTypeName(DemangledName(typeid(*proxy))));
        proxy->OnReset();
        ProxyInitedList.erase(std::remove(ProxyInitedList.begin(), ProxyInitedList.end(), proxy),
                              ProxyInitedList.end());
    }
}

void ProxyLogic::OnShutdown() {
    for (IProxy* proxy : std::vector<IProxy*>(ProxyList)) proxy->OnShutdown();
    ProxyList.clear();
    ProxyInitedList.clear();
}

void ProxyLogic::OnPause(bool paused) {
    for (IProxy* proxy : std::vector<IProxy*>(ProxyInitedList)) proxy->OnPause(paused);
}

void ProxyLogic::OnFocus(bool focused) {
    for (IProxy* proxy : std::vector<IProxy*>(ProxyInitedList)) proxy->OnFocus(focused);
}

}  // namespace quell
