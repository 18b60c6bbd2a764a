/*
 * Stamps lastSendTime at construction and on each SendSocket, while SendCDSocket answers false for
 * every message.
 */
#include "services/network/proxies/MessageCDGroup.h"

namespace quell {

MessageCDGroup::MessageCDGroup() : lastSendTime(DateTime::Now()) {}

bool MessageCDGroup::SendCDSocket(const std::any&) {
    return false;
}

void MessageCDGroup::SendSocket() {
    lastSendTime = DateTime::Now();
}

}  // namespace quell
