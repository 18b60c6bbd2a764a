#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "services/network/protocol/MessagePart.h"

namespace quell {

// A request to the game server: its address with the query parameters, and its body text.
class BaseMessage {
public:
    using Forms = std::vector<std::pair<std::string, std::string>>;

    virtual ~BaseMessage() = default;

    Forms mForms;
    std::function<void(BaseMessage& request, const std::string& response)> onResponseAction;

    // The base address: the network manager's.
    virtual std::string Url() const;
    virtual void OnResponse(const std::string& response);
    virtual std::string getRequestURI() const { return "/api/messages"; }
    // Base address + path + "?" + the query, with "ts" refreshed in place.
    virtual std::string GetUrl();
    virtual std::string GetData() const { return {}; }

    void SetForms(std::string_view key, std::string_view value);
    // key=value pairs joined by "&", in insertion order, unescaped.
    static std::string JoinParams(const Forms& forms);
};

// A batch of message parts sent as one JSON array.
class CommonPostMessage : public BaseMessage {
public:
    std::vector<MessagePart> messageParts;
    std::string GetData() const override;
};

}  // namespace quell
