#pragma once

#include <any>
#include <typeindex>
#include <vector>

#include "core/time/DateTime.h"

namespace quell {

// A send interval shared by a group of socket messages.
class MessageCDGroup {
public:
    MessageCDGroup();

    float messageGroupCDTime = 1.0f;
    DateTime lastSendTime;
    std::vector<std::type_index> messageList;
    std::any currentMessage;

    // Nothing is held back for a cool-down yet.
    bool SendCDSocket(const std::any& message);
    void SendSocket();
};

}  // namespace quell
