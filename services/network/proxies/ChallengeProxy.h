#pragma once

#include "meta/challenges/records/ChallengeMessage.h"
#include "services/network/proxies/Proxy.h"

namespace quell {

// The proxy of the challenge message. Nothing registers it yet.
class ChallengeProxy : public Proxy<ChallengeProxy> {
public:
    void OnInit() override;
    void OnShutdown() override;

    void OnChallengeChanged(const ChallengeMessage& message);
    void OnSendChallenge(const ChallengeMessage& message);
};

}  // namespace quell
