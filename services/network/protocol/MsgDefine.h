#pragma once

#include <cstdint>
#include <string_view>

namespace quell {

// Message ids of the game server; the type of a message is its id / 10000.
struct MsgDefine {
    static constexpr std::int32_t USER_ACCOUNT_LOGIN = 21100;
    static constexpr std::int32_t USER_ACCOUNT_BINDING = 31100;
    static constexpr std::int32_t USER_INFO_UPDATE = 42100;
};

// Query keys of every request.
struct NetDefine {
    static constexpr std::string_view MSGKEY_UTS_TIME = "ts";
    static constexpr std::string_view MSGKEY_VERSION = "version";
    static constexpr std::string_view MSGKEY_RESOURCE = "resource";
};

}  // namespace quell
