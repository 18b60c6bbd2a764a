#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace quell {

// The request and reply bodies' cipher, shared with the server: XXTEA with the game's own round
// constant and round count. It hides the bodies from casual eyes; TLS protects them.
std::vector<std::uint8_t> EncryptBody(std::string_view text, std::string_view key);
// The plain text, or nothing when the bytes do not decode.
std::optional<std::string> DecryptBody(std::span<const std::uint8_t> bytes, std::string_view key);

}  // namespace quell
