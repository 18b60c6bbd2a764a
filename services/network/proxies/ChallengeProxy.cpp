/*
 * Listens for the challenge event from OnInit to OnShutdown; OnSendChallenge triggers that same
 * event locally, so a sent message comes back to OnChallengeChanged, which ignores it.
 */
#include "services/network/proxies/ChallengeProxy.h"

namespace quell {

void ChallengeProxy::OnInit() {
    Proxy::OnInit();
    RegistHttpHandler<ChallengeMessage>(
        EventHandler<ChallengeMessage>(this, &ChallengeProxy::OnChallengeChanged));
}

void ChallengeProxy::OnShutdown() {
    Proxy::OnShutdown();
    UnregisterHttpHandler<ChallengeMessage>(
        EventHandler<ChallengeMessage>(this, &ChallengeProxy::OnChallengeChanged));
}

void ChallengeProxy::OnChallengeChanged(const ChallengeMessage&) {}

void ChallengeProxy::OnSendChallenge(const ChallengeMessage& message) {
    SendHttp<ChallengeMessage>(message);
}

}  // namespace quell
