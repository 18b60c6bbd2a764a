/*
 * Checks the byte format of BinarySerializer by writing values to one instance and reading them
 * from another built on its buffer. Values follow one another in order, with texts and arrays led
 * by a 32-bit count, so reads must repeat the order of the writes. Other tests fix the byte order,
 * the handling of empty or negative counts, and the rule that a failed read changes neither the
 * target nor the offset.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "data/tables/BinarySerializer.h"

namespace quell {
namespace {

TEST(BinarySerializer, WrittenValuesReadBackInOrder) {
    BinarySerializer out;
    out.Serialize(true);
    out.Serialize(std::int32_t{-5});
    out.Serialize(std::int64_t{1} << 40);
    out.Serialize(1.5f);
    out.Serialize(-0.25);
    out.Serialize(glm::vec3(1, 2, 3));
    // In C++ a literal converts to bool more readily than to a string class, so reading dice back
    // also shows that it was written as text.
    out.Serialize("dice");
    out.Serialize(std::vector<std::int32_t>{7, 8});
    out.Serialize(std::vector<std::string>{"a", "bc"});
    const std::vector<std::uint8_t> bytes = out.GetBuffer();
    EXPECT_EQ(out.offset(), static_cast<int>(bytes.size()));

    BinarySerializer in(bytes);
    bool flag = false;
    std::int32_t small = 0;
    std::int64_t big = 0;
    float single = 0;
    double wide = 0;
    glm::vec3 point{};
    std::optional<std::string> text;
    std::optional<std::vector<std::int32_t>> ints;
    std::optional<std::vector<std::string>> texts;
    // The && chain reads from left to right and stops at the first failure, which keeps the reads
    // in the order of the writes.
    EXPECT_TRUE(in.Deserialize(flag) && in.Deserialize(small) && in.Deserialize(big) &&
                in.Deserialize(single) && in.Deserialize(wide) && in.Deserialize(point) &&
                in.Deserialize(text) && in.Deserialize(ints) && in.Deserialize(texts));
    EXPECT_TRUE(flag);
    EXPECT_EQ(small, -5);
    EXPECT_EQ(big, std::int64_t{1} << 40);
    EXPECT_EQ(single, 1.5f);
    EXPECT_EQ(wide, -0.25);
    EXPECT_EQ(point, glm::vec3(1, 2, 3));
    EXPECT_EQ(text, "dice");
    EXPECT_EQ(ints, (std::vector<std::int32_t>{7, 8}));
    EXPECT_EQ(texts, (std::vector<std::string>{"a", "bc"}));
    // True only once every byte has been consumed.
    EXPECT_TRUE(in.Finish());
}

TEST(BinarySerializer, NumbersAreLittleEndian) {
    BinarySerializer out;
    out.Serialize(std::int32_t{0x01020304});
    EXPECT_EQ(out.GetBuffer(), (std::vector<std::uint8_t>{4, 3, 2, 1}));

    // The bytes 34 12 give 0x1234 with the low byte first, and ff ff gives -1 as a signed 16-bit
    // number.
    BinarySerializer in({0x34, 0x12, 0xff, 0xff});
    std::uint16_t low = 0;
    std::int16_t high = 0;
    EXPECT_TRUE(in.Deserialize(low) && in.Deserialize(high));
    EXPECT_EQ(low, 0x1234);
    EXPECT_EQ(high, -1);
}

TEST(BinarySerializer, EmptyTextsAndArraysReadAsUnset) {
    BinarySerializer out;
    out.Serialize("");
    out.Serialize(std::vector<double>{});
    out.Serialize(std::int32_t{-3});  // a negative count, as a damaged file might hold
    // Three 4-byte counts, 0, 0 and -3, with no content after any of them.
    EXPECT_EQ(out.GetBuffer().size(), 12u);

    BinarySerializer in(out.GetBuffer());
    std::optional<std::string> text = "kept";
    std::optional<std::vector<double>> doubles;
    std::optional<std::vector<float>> floats;
    EXPECT_TRUE(in.Deserialize(text) && in.Deserialize(doubles) && in.Deserialize(floats));
    // A count of zero is a successful read that leaves the target as it was, so an earlier value
    // stays. Callers who need unset must pass in an empty optional.
    EXPECT_EQ(text, "kept");
    EXPECT_FALSE(doubles);
    EXPECT_FALSE(floats);
}

TEST(BinarySerializer, BackslashNInATextBecomesALineBreak) {
    BinarySerializer out;
    // The raw string holds a backslash and an n as two characters, which come back as one line
    // break. The lone backslash at the end has no n after it and stays.
    out.Serialize(R"(one\ntwo\)");
    BinarySerializer in(out.GetBuffer());
    std::optional<std::string> text;
    ASSERT_TRUE(in.Deserialize(text));
    EXPECT_EQ(text, "one\ntwo\\");
}

// The count 1000 is followed by only 6 bytes, 4 for the length of ab and 2 for its letters. The
// text read fails and puts the offset back before the count, so the next read meets the same 1000
// and fails as an array too.
TEST(BinarySerializer, ShortBuffersReadNothing) {
    BinarySerializer out;
    out.Serialize(std::int32_t{1000});  // a text claiming 1000 bytes
    out.Serialize("ab");
    std::vector<std::uint8_t> bytes = out.GetBuffer();

    BinarySerializer in(bytes);
    std::optional<std::string> text;
    EXPECT_FALSE(in.Deserialize(text));
    EXPECT_FALSE(text);
    EXPECT_EQ(in.offset(), 0);
    std::optional<std::vector<std::int64_t>> longs;
    EXPECT_FALSE(in.Deserialize(longs));  // 1000 longs
    EXPECT_EQ(in.offset(), 0);

    BinarySerializer three({1, 2, 3});
    std::int32_t number = 7;
    EXPECT_FALSE(three.Deserialize(number));
    // Three bytes can't fill an int32, so number keeps its 7, and the unread bytes make Finish()
    // false.
    EXPECT_EQ(number, 7);
    EXPECT_FALSE(three.Finish());

    std::int32_t ignored = 0;
    // An empty buffer has nothing to read but also nothing left over, so the read fails while
    // Finish() succeeds.
    EXPECT_FALSE(BinarySerializer().Deserialize(ignored));
    EXPECT_TRUE(BinarySerializer().Finish());
}

}  // namespace
}  // namespace quell
