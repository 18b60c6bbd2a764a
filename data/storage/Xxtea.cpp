/*
 * Encrypts and decrypts byte blocks with XXTEA. Both entry points pack the bytes into 32-bit
 * words, run the word cipher in place with a four-word key, and unpack the result. Encryption adds
 * a length word behind the data, and decryption uses that word both to cut off the padding and to
 * reject implausible results. Key and variant must be the same on both sides.
 */
#include "data/storage/Xxtea.h"

#include <array>

namespace quell {

namespace {

using Key = std::array<std::uint32_t, 4>;

// A shorter key leaves the remaining bytes zero and bytes past the sixteenth are ignored: "abc"
// gives 0x00636261 and three zero words.
Key KeyWords(std::string_view key) {
    std::array<std::uint8_t, 16> bytes{};
    for (std::size_t i = 0; i < bytes.size() && i < key.size(); ++i) {
        bytes[i] = static_cast<std::uint8_t>(key[i]);
    }
    Key words{};
    for (std::size_t i = 0; i < words.size(); ++i) {
        words[i] = std::uint32_t(bytes[4 * i]) | std::uint32_t(bytes[4 * i + 1]) << 8 |
                   std::uint32_t(bytes[4 * i + 2]) << 16 | std::uint32_t(bytes[4 * i + 3]) << 24;
    }
    return words;
}

std::vector<std::uint32_t> ToWords(std::span<const std::uint8_t> bytes) {
    // Rounds up, so 5 bytes take two words and the fifth byte sits in the low bits of the second.
    std::vector<std::uint32_t> words((bytes.size() + 3) / 4, 0);
    for (std::size_t i = 0; i < bytes.size(); ++i) {
        words[i / 4] |= std::uint32_t(bytes[i]) << (8 * (i % 4));
    }
    return words;
}

std::vector<std::uint8_t> ToBytes(const std::vector<std::uint32_t>& words, std::size_t count) {
    std::vector<std::uint8_t> bytes(count);
    for (std::size_t i = 0; i < count; ++i) {
        bytes[i] = static_cast<std::uint8_t>(words[i / 4] >> (8 * (i % 4)));
    }
    return bytes;
}

std::uint32_t Mix(std::uint32_t sum, std::uint32_t y, std::uint32_t z, std::size_t p, std::uint32_t e,
                  const Key& k) {
    return (((z >> 5) ^ (y << 2)) + ((y >> 3) ^ (z << 4))) ^ ((sum ^ y) + (k[(p & 3) ^ e] ^ z));
}

void EncryptWords(std::vector<std::uint32_t>& v, const Key& k, XxteaVariant variant) {
    const std::size_t n = v.size();
    if (n < 2) return;
    // Short blocks get more rounds: with the default 6, two words take 6 + 26 = 32 rounds, and
    // more than 52 words take 6.
    std::uint32_t rounds = variant.fixedRounds + 52 / std::uint32_t(n);
    std::uint32_t sum = 0;
    std::uint32_t z = v[n - 1];
    while (rounds-- > 0) {
        sum += variant.delta;
        const std::uint32_t e = (sum >> 2) & 3;
        for (std::size_t p = 0; p < n; ++p) {
            const std::uint32_t y = v[(p + 1) % n];
            // z carries the word just written into the next step. At the last p, y wraps to v[0],
            // which this round has already changed.
            z = v[p] += Mix(sum, y, z, p, e, k);
        }
    }
}

void DecryptWords(std::vector<std::uint32_t>& v, const Key& k, XxteaVariant variant) {
    const std::size_t n = v.size();
    if (n < 2) return;
    std::uint32_t rounds = variant.fixedRounds + 52 / std::uint32_t(n);
    // Unsigned wrap-around makes this product equal the sum encryption reached by repeated
    // addition.
    std::uint32_t sum = rounds * variant.delta;
    std::uint32_t y = v[0];
    // Counted, not run until the sum reaches 0: with another delta the sum may wrap through 0.
    while (rounds-- > 0) {
        const std::uint32_t e = (sum >> 2) & 3;
        // Runs backwards so that each step sees the neighbours encryption saw: the right one
        // already restored, the left one still encrypted.
        for (std::size_t p = n; p-- > 0;) {
            const std::uint32_t z = v[(p + n - 1) % n];
            y = v[p] -= Mix(sum, y, z, p, e, k);
        }
        sum -= variant.delta;
    }
}

}  // namespace

std::vector<std::uint8_t> XxteaEncrypt(std::span<const std::uint8_t> data, std::string_view key,
                                       XxteaVariant variant) {
    if (data.empty()) return {};
    std::vector<std::uint32_t> words = ToWords(data);
    // Guarantees at least two words, the least the cipher works on; a single byte becomes an
    // 8-byte block.
    words.push_back(static_cast<std::uint32_t>(data.size()));
    EncryptWords(words, KeyWords(key), variant);
    return ToBytes(words, words.size() * 4);
}

std::optional<std::vector<std::uint8_t>> XxteaDecrypt(std::span<const std::uint8_t> data,
                                                      std::string_view key, XxteaVariant variant) {
    if (data.empty()) return std::vector<std::uint8_t>{};
    if (data.size() % 4 != 0 || data.size() < 8) return std::nullopt;
    std::vector<std::uint32_t> words = ToWords(data);
    DecryptWords(words, KeyWords(key), variant);
    const std::size_t length = words.back();
    // Bytes left for data once the length word is taken off. With three words room is 8, and
    // lengths 5 to 8 pass.
    const std::size_t room = (words.size() - 1) * 4;
    // Padding is at most three bytes, so a true length lies within the last word.
    if (length > room || length + 4 <= room) return std::nullopt;
    return ToBytes(words, length);
}

}  // namespace quell
