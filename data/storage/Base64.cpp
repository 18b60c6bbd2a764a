/*
 * Converts bytes to padded Base64 text and back, working on groups of three bytes and four
 * characters. Decoding is strict: a wrong length or a foreign character, line breaks included,
 * gives nothing.
 */
#include "data/storage/Base64.h"

namespace quell {

namespace {

constexpr std::string_view kAlphabet = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";

int ValueOf(char c) {
    const std::size_t at = kAlphabet.find(c);
    return at == std::string_view::npos ? -1 : static_cast<int>(at);
}

}  // namespace

std::string Base64Encode(std::span<const std::uint8_t> bytes) {
    std::string out;
    // Rounds up to whole groups: 4 bytes need 8 characters.
    out.reserve((bytes.size() + 2) / 3 * 4);
    for (std::size_t i = 0; i < bytes.size(); i += 3) {
        const std::size_t left = bytes.size() - i;
        // Missing bytes stay zero and their characters become "=": the single byte 0x4D gives 19
        // and 16, so "TQ==".
        std::uint32_t group = std::uint32_t(bytes[i]) << 16;
        if (left > 1) group |= std::uint32_t(bytes[i + 1]) << 8;
        if (left > 2) group |= bytes[i + 2];
        out += kAlphabet[(group >> 18) & 63];
        out += kAlphabet[(group >> 12) & 63];
        out += left > 1 ? kAlphabet[(group >> 6) & 63] : '=';
        out += left > 2 ? kAlphabet[group & 63] : '=';
    }
    return out;
}

std::optional<std::vector<std::uint8_t>> Base64Decode(std::string_view text) {
    if (text.size() % 4 != 0) return std::nullopt;
    std::vector<std::uint8_t> out;
    out.reserve(text.size() / 4 * 3);
    for (std::size_t i = 0; i < text.size(); i += 4) {
        int padding = 0;
        // Only the last group may be padded; "=" anywhere else has no value and fails the decode.
        if (i + 4 == text.size() && text[i + 3] == '=') padding = text[i + 2] == '=' ? 2 : 1;
        std::uint32_t group = 0;
        for (int j = 0; j < 4; ++j) {
            const int value = j >= 4 - padding ? 0 : ValueOf(text[i + j]);
            if (value < 0) return std::nullopt;
            group = group << 6 | std::uint32_t(value);
        }
        out.push_back(static_cast<std::uint8_t>(group >> 16));
        // Each "=" stands for one byte less, so "TQ==" yields only 0x4D.
        if (padding < 2) out.push_back(static_cast<std::uint8_t>(group >> 8));
        if (padding < 1) out.push_back(static_cast<std::uint8_t>(group));
    }
    return out;
}

}  // namespace quell
