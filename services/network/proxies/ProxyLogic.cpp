#include "services/network/proxies/ProxyLogic.h"

#include <typeinfo>

#include "core/log/QLog.h"
#include "core/text/TypeName.h"

namespace quell {

void ProxyLogic::OnInit(LogicWeight weight) {
    lifecycle::InitByWeight(ProxyList, ProxyInitedList, weight, "ProxyLogic OnInit",
                            [](IProxy& p) { p.OnInit(); });
}

void ProxyLogic::OnReset(LogicWeight weight) {
    lifecycle::ResetByWeight(ProxyInitedList, weight, "ProxyLogic OnReset", [](IProxy& p) {
        QLog::Log("OnReset:{0}", ShortTypeName(DemangledName(typeid(p))));
        p.OnReset();
    });
}

void ProxyLogic::OnShutdown() {
    lifecycle::ForEach(ProxyList, "ProxyLogic OnShutdown", [](IProxy& p) { p.OnShutdown(); });
    ProxyList.clear();
    ProxyInitedList.clear();
}

void ProxyLogic::OnPause(bool paused) {
    lifecycle::ForEach(ProxyInitedList, "ProxyLogic OnPause", [paused](IProxy& p) { p.OnPause(paused); });
}

void ProxyLogic::OnFocus(bool focused) {
    lifecycle::ForEach(ProxyInitedList, "ProxyLogic OnFocus", [focused](IProxy& p) { p.OnFocus(focused); });
}

}  // namespace quell
