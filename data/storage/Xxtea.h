#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <string_view>
#include <vector>

namespace quell {

// The two constants a variant of the cipher may choose: the value added to the running sum each
// round and the fixed part of the round count (rounds = fixedRounds + 52 / words).
struct XxteaVariant {
    std::uint32_t delta = 0x9E3779B9u;
    std::uint32_t fixedRounds = 6;
};

// XXTEA in its widely published form: the data as little-endian 32-bit words, zero-padded to whole
// words, with the byte length stored as one more word inside the encrypted block; the key is the
// first 16 bytes of `key`, zero-padded. Used to hide file names, not to protect secrets.
std::vector<std::uint8_t> XxteaEncrypt(std::span<const std::uint8_t> data, std::string_view key,
                                       XxteaVariant variant = {});

// The original bytes, or nothing when the block is not a whole number of words or its stored
// length does not fit (a wrong key or damaged text).
// The stored length is checked before the plain bytes are allocated.
std::optional<std::vector<std::uint8_t>> XxteaDecrypt(std::span<const std::uint8_t> data,
                                                      std::string_view key, XxteaVariant variant = {});

}  // namespace quell
