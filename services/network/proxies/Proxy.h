#pragma once

#include <functional>
#include <string>
#include <typeindex>
#include <vector>

#include "core/events/EventHandler.h"
#include "core/events/EventManager.h"
#include "core/manager/LogicWeight.h"
#include "core/singleton/PlainSingleton.h"
#include "services/network/proxies/IProxy.h"
#include "services/network/proxies/MessageCDGroup.h"
#include "services/network/proxies/ProxyMessageName.h"

namespace quell {

// The base of a proxy: a singleton standing between game logic and the server for one kind of
// server message. Its HTTP side is a local loop through the event manager: a message sent with
// SendHttp<M> reaches the handlers registered with RegistHttpHandler<M> under "SC" + M's name.
// The socket side does nothing yet.
//   class ChallengeProxy : public Proxy<ChallengeProxy> { ... };
template <class T>
class Proxy : public PlainSingleton<T>, public IProxy {
public:
    std::vector<MessageCDGroup> messageCDGroupList;

    LogicWeight logicWeight() const override { return _logicWeight; }
    void SetlogicWeight(LogicWeight weight) { _logicWeight = weight; }

    void OnStartup() override {}
    void OnShutdown() override {}
    void OnFocus(bool) override {}
    void OnInit() override {}
    void OnPause(bool) override {}
    void OnReset() override {}

    template <class M>
    static std::string HttpEventName() {
        return "SC" + ProxyMessageName<M>();
    }

    template <class M>
    void RegistHttpHandler(const EventHandler<M>& handler) {
        EventManager::AddEventListener(HttpEventName<M>(), handler);
    }
    template <class M>
    void UnregisterHttpHandler(const EventHandler<M>& handler) {
        EventManager::RemoveEventListener(HttpEventName<M>(), handler);
    }
    template <class M>
    void SendHttp(const M& message) {
        EventManager::TriggerEvent<M>(HttpEventName<M>(), message);
    }

    template <class M>
    void SendSocket(const M&) {}
    template <class M>
    void SendSocket(const M&, std::function<void()>) {}
    template <class M>
    bool SendSocketBlock(const M&) {
        return true;
    }
    template <class M>
    bool SendSocketBlock(const M&, std::function<void()>) {
        return true;
    }
    template <class M>
    bool SendSocketBlock(const M&, const std::vector<std::type_index>&) {
        return true;
    }
    template <class M>
    void RegistSocketHandler(const EventHandler<M>&) {}
    template <class M>
    void UnregisterSocketHandler(const EventHandler<M>&) {}

protected:
    Proxy() = default;

private:
    LogicWeight _logicWeight = LogicWeight::GAME;
};

}  // namespace quell
