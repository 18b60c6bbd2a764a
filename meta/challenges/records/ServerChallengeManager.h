#pragma once

#include <string>

#include "core/manager/Manager.h"
#include "meta/challenges/records/ChallengeMessage.h"

namespace quell::Server {

// The server's hook on the challenge records: a challenge message to the server ("CS" + its
// name) clears the recall counter. Nothing creates this manager or raises that event yet.
class ChallengeManager : public Manager<ChallengeManager> {
public:
    static std::string EventName();

    void OnInit() override;
    void OnDestroy() override;

    void OnChallengeMessage(const ChallengeMessage& message);

private:
    bool listening_ = false;
};

}  // namespace quell::Server
