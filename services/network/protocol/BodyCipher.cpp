/*
 * Enciphers body text to bytes and deciphers it again, both through one XXTEA variant, so that
 * each direction can read the other's output.
 */
#include "services/network/protocol/BodyCipher.h"

#include "data/storage/Xxtea.h"

namespace quell {

namespace {

// The server must hold the same values, or neither side can decode the other's bodies.
constexpr XxteaVariant kBodyVariant{0x6C3A9F17u, 8};

}  // namespace

std::vector<std::uint8_t> EncryptBody(std::string_view text, std::string_view key) {
    const auto* bytes = reinterpret_cast<const std::uint8_t*>(text.data());
    return XxteaEncrypt(std::span<const std::uint8_t>(bytes, text.size()), key, kBodyVariant);
}

std::optional<std::string> DecryptBody(std::span<const std::uint8_t> bytes, std::string_view key) {
    std::optional<std::vector<std::uint8_t>> plain = XxteaDecrypt(bytes, key, kBodyVariant);
    if (!plain) return std::nullopt;
    return std::string(plain->begin(), plain->end());
}

}  // namespace quell
