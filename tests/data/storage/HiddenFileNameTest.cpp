/*
 * Pins how save files are named on disk and the two codecs beneath that naming. A name is
 * encrypted with XXTEA under a key, written as Base64 with slashes turned into underscores, and
 * given the suffix .dat. The tests compare fixed results, walk the chain backwards to recover the
 * name, and then check cipher and Base64 separately, including the input each must refuse.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "data/storage/Base64.h"
#include "data/storage/HiddenFileName.h"
#include "data/storage/Xxtea.h"

namespace quell {
namespace {

// The iterators select the vector's range constructor, so each char becomes one byte and UTF-8
// text keeps its raw bytes.
std::vector<std::uint8_t> Bytes(std::string_view text) {
    return {text.begin(), text.end()};
}

TEST(HiddenFileName, TheRoundFileKeepsTheNameItHasAlwaysHad) {
    // These strings are names on players' disks, so a change in them would leave existing saves
    // unfound. The 14-byte name pads to 16, gains a 4-byte word and gives 20 bytes, hence 28
    // Base64 characters with one equals sign.
    EXPECT_EQ(HiddenFileName("file_round.es3", "TrovaLune"), "xxTVa3joS2Gu1r2665icSLLEs4Y=.dat");
    // Its Base64 has a slash, which a file name cannot hold.
    EXPECT_EQ(HiddenFileName("file_userdata.es3", "TrovaLune"), "SI8Mt6jRhQq5hpRfUx4o_z7zO37YAYNf.dat");
}

TEST(HiddenFileName, NamesComeBackThroughTheCipher) {
    for (const std::string name :
         {"a", "file_sdk.es3", "file_game_setting.es3", "file_history.es3", "存档_文件.es3", "x/y\\z"}) {
        for (const std::string key : {"TrovaLune", "", "a key longer than sixteen bytes"}) {
            std::string hidden = HiddenFileName(name, key);
            ASSERT_TRUE(hidden.ends_with(".dat"));
            hidden.resize(hidden.size() - 4);
            // Standard Base64 has no underscore, so each one here can only stand for a slash.
            std::replace(hidden.begin(), hidden.end(), '_', '/');
            const auto encrypted = Base64Decode(hidden);
            ASSERT_TRUE(encrypted) << name;
            EXPECT_EQ(XxteaDecrypt(*encrypted, key), Bytes(name)) << name << " / " << key;
        }
    }
}

TEST(Xxtea, OnlyTheFirstSixteenKeyBytesCountAndEveryLengthRoundTrips) {
    const std::vector<std::uint8_t> data = Bytes("0123456789abcdefghijklmnopqrstuvwxyz!");
    for (std::size_t length = 1; length <= data.size(); ++length) {
        const std::span<const std::uint8_t> part(data.data(), length);
        const auto encrypted = XxteaEncrypt(part, "sixteen byte key");
        // The data is rounded up to 4-byte words and one word is added: length 5 gives (8 / 4 + 1)
        // * 4 = 12, and length 37 gives 44.
        EXPECT_EQ(encrypted.size(), ((length + 3) / 4 + 1) * 4);
        EXPECT_EQ(encrypted, XxteaEncrypt(part, "sixteen byte key, and more"));
        EXPECT_EQ(XxteaDecrypt(encrypted, "sixteen byte key"),
                  std::vector<std::uint8_t>(part.begin(), part.end()));
    }
    EXPECT_FALSE(XxteaDecrypt(Bytes("12345"), "k"));  // not whole words
}

TEST(Base64, EncodesAndDecodesTheStandardVectors) {
    const std::vector<std::pair<std::string, std::string>> vectors = {{"", ""},
                                                                      {"f", "Zg=="},
                                                                      {"fo", "Zm8="},
                                                                      {"foo", "Zm9v"},
                                                                      {"foob", "Zm9vYg=="},
                                                                      {"fooba", "Zm9vYmE="},
                                                                      {"foobar", "Zm9vYmFy"},
                                                                      {"\xfb\xff", "+/8="}};
    for (const auto& [plain, encoded] : vectors) {
        EXPECT_EQ(Base64Encode(Bytes(plain)), encoded);
        EXPECT_EQ(Base64Decode(encoded), Bytes(plain)) << encoded;
    }
    // In order: a length that is no multiple of four, too much padding, a character outside the
    // alphabet, padding in front, and padding in the middle.
    for (const char* bad : {"Zg=", "Z===", "Zm9v!A==", "=Zm9", "Zg==Zg=="})
        EXPECT_FALSE(Base64Decode(bad)) << bad;
}

}  // namespace
}  // namespace quell
