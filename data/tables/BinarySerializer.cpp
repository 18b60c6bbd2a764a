/*
 * Converts typed values to and from little-endian bytes. Numbers pass through ReadUnsigned or
 * WriteUnsigned, with signed and floating types carried as their bit patterns, and texts and
 * arrays build on those. An object made from bytes reads from buffer, while a default one appends
 * to ms; offset_ serves both as the position. Composite reads either check their whole size first
 * or put offset_ back on failure, so a failed read can be treated as if it had not begun.
 */
#include "data/tables/BinarySerializer.h"

#include <bit>
#include <type_traits>

namespace quell {

BinarySerializer::BinarySerializer() = default;

// Even an empty vector sets buffer and so selects read mode: Finish is then true at once and every
// read fails.
BinarySerializer::BinarySerializer(std::vector<std::uint8_t> bytes) : buffer(std::move(bytes)) {}

bool BinarySerializer::Finish() const {
    return !buffer || static_cast<std::size_t>(offset_) == buffer->size();
}

bool BinarySerializer::Has(std::size_t bytes) const {
    // Compares with the bytes left rather than adding to the offset, so a huge request cannot
    // overflow. At offset 8 of 10 bytes, a request for 4 fails because 4 > 2. The subtraction
    // needs offset_ to stay within the buffer, which reads ensure by checking here before they
    // advance.
    return buffer && bytes <= buffer->size() - static_cast<std::size_t>(offset_);
}

// Builds the value from the lowest byte up, so 0x34 0x12 reads as 0x1234 whatever the machine's
// byte order. On failure neither value nor offset_ changes.
template <class U>
bool BinarySerializer::ReadUnsigned(U& value) {
    static_assert(std::is_unsigned_v<U>);
    if (!Has(sizeof(U))) return false;
    U result = 0;
    for (std::size_t i = 0; i < sizeof(U); ++i)
        result |= static_cast<U>(static_cast<U>((*buffer)[static_cast<std::size_t>(offset_) + i]) << (8 * i));
    value = result;
    offset_ += static_cast<int>(sizeof(U));
    return true;
}

// Mirror of ReadUnsigned: 0x1234 is appended as 0x34, 0x12. offset_ must grow with ms because
// GetBuffer copies only that many bytes.
template <class U>
void BinarySerializer::WriteUnsigned(U value) {
    static_assert(std::is_unsigned_v<U>);
    for (std::size_t i = 0; i < sizeof(U); ++i) ms.push_back(static_cast<std::uint8_t>(value >> (8 * i)));
    offset_ += static_cast<int>(sizeof(U));
}

bool BinarySerializer::Deserialize(bool& value) {
    std::uint8_t byte = 0;
    if (!ReadUnsigned(byte)) return false;
    // Any nonzero byte counts as true, though Serialize writes only 0 or 1.
    value = byte != 0;
    return true;
}

bool BinarySerializer::Deserialize(std::uint8_t& value) {
    return ReadUnsigned(value);
}

bool BinarySerializer::Deserialize(std::uint16_t& value) {
    return ReadUnsigned(value);
}

bool BinarySerializer::Deserialize(std::uint32_t& value) {
    return ReadUnsigned(value);
}

bool BinarySerializer::Deserialize(std::uint64_t& value) {
    return ReadUnsigned(value);
}

bool BinarySerializer::Deserialize(std::int16_t& value) {
    std::uint16_t bits = 0;
    if (!ReadUnsigned(bits)) return false;
    // Keeps the bit pattern, so 0xFFFF becomes -1.
    value = std::bit_cast<std::int16_t>(bits);
    return true;
}

bool BinarySerializer::Deserialize(std::int32_t& value) {
    std::uint32_t bits = 0;
    if (!ReadUnsigned(bits)) return false;
    value = std::bit_cast<std::int32_t>(bits);
    return true;
}

bool BinarySerializer::Deserialize(std::int64_t& value) {
    std::uint64_t bits = 0;
    if (!ReadUnsigned(bits)) return false;
    value = std::bit_cast<std::int64_t>(bits);
    return true;
}

bool BinarySerializer::Deserialize(float& value) {
    std::uint32_t bits = 0;
    if (!ReadUnsigned(bits)) return false;
    value = std::bit_cast<float>(bits);
    return true;
}

bool BinarySerializer::Deserialize(double& value) {
    std::uint64_t bits = 0;
    if (!ReadUnsigned(bits)) return false;
    value = std::bit_cast<double>(bits);
    return true;
}

bool BinarySerializer::Deserialize(glm::vec3& value) {
    // Checking all 12 bytes first means the three reads below cannot fail, so their results are
    // ignored and the vector is never half filled.
    if (!Has(3 * sizeof(float))) return false;
    Deserialize(value.x);
    Deserialize(value.y);
    Deserialize(value.z);
    return true;
}

bool BinarySerializer::Deserialize(std::optional<std::string>& value) {
    // Remembered from before the count, so a text cut short also gives back the four count bytes.
    const int start = offset_;
    std::int32_t count = 0;
    if (!Deserialize(count)) return false;
    // Succeeds with the count consumed and value left as the caller passed it; an earlier content
    // is not cleared.
    if (count < 1) return true;
    if (!Has(static_cast<std::size_t>(count))) {
        offset_ = start;
        return false;
    }
    const auto* first = buffer->data() + offset_;
    std::string text;
    text.reserve(static_cast<std::size_t>(count));
    for (std::int32_t i = 0; i < count; ++i) {
        // The bound on i + 1 keeps the look-ahead inside this text, so a backslash in the last
        // byte is copied as it is. The four bytes a, backslash, n, b become three characters.
        if (first[i] == '\\' && i + 1 < count && first[i + 1] == 'n') {
            text += '\n';
            ++i;
        } else {
            text += static_cast<char>(first[i]);
        }
    }
    // Advances by the stored byte count, not text.size(), which is smaller when an escape was
    // replaced.
    offset_ += count;
    value = std::move(text);
    return true;
}

template <class V>
bool BinarySerializer::ReadArray(std::optional<std::vector<V>>& value) {
    const int start = offset_;
    std::int32_t count = 0;
    if (!Deserialize(count)) return false;
    if (count < 1) return true;
    // Fixed-size elements can be checked up front, so a corrupt count never allocates a huge array.
    if constexpr (std::is_arithmetic_v<V>) {
        // Once this passes, the element reads below cannot run out of bytes, so their results are
        // not checked.
        if (!Has(static_cast<std::size_t>(count) * sizeof(V))) {
            offset_ = start;
            return false;
        }
    }
    // Filled apart from value, which therefore stays untouched if a later element fails. Texts
    // vary in length, so their count cannot be checked in advance and the vector simply grows as
    // they are read.
    std::vector<V> items;
    for (std::int32_t i = 0; i < count; ++i) {
        if constexpr (std::is_arithmetic_v<V>) {
            V item{};
            Deserialize(item);
            items.push_back(item);
        } else {
            // A fresh optional for each element, so an empty text, which leaves it unset, becomes
            // an empty string and not a copy of the one before.
            std::optional<std::string> item;
            if (!Deserialize(item)) {
                // The failed text read only went back to its own start; this goes back to before
                // the array's count.
                offset_ = start;
                return false;
            }
            items.push_back(item.value_or(std::string()));
        }
    }
    value = std::move(items);
    return true;
}

bool BinarySerializer::Deserialize(std::optional<std::vector<std::int32_t>>& value) {
    return ReadArray(value);
}

bool BinarySerializer::Deserialize(std::optional<std::vector<std::int64_t>>& value) {
    return ReadArray(value);
}

bool BinarySerializer::Deserialize(std::optional<std::vector<float>>& value) {
    return ReadArray(value);
}

bool BinarySerializer::Deserialize(std::optional<std::vector<double>>& value) {
    return ReadArray(value);
}

bool BinarySerializer::Deserialize(std::optional<std::vector<std::string>>& value) {
    return ReadArray(value);
}

void BinarySerializer::Serialize(bool value) {
    WriteUnsigned(static_cast<std::uint8_t>(value ? 1 : 0));
}

void BinarySerializer::Serialize(std::int32_t value) {
    WriteUnsigned(std::bit_cast<std::uint32_t>(value));
}

void BinarySerializer::Serialize(std::int64_t value) {
    WriteUnsigned(std::bit_cast<std::uint64_t>(value));
}

void BinarySerializer::Serialize(float value) {
    WriteUnsigned(std::bit_cast<std::uint32_t>(value));
}

void BinarySerializer::Serialize(double value) {
    WriteUnsigned(std::bit_cast<std::uint64_t>(value));
}

void BinarySerializer::Serialize(const glm::vec3& value) {
    Serialize(value.x);
    Serialize(value.y);
    Serialize(value.z);
}

// The count is in bytes, not characters. Line breaks are written as they are, not turned back into
// backslash-n. The bytes bypass WriteUnsigned, so offset_ is advanced by hand.
void BinarySerializer::Serialize(std::string_view value) {
    Serialize(static_cast<std::int32_t>(value.size()));
    ms.insert(ms.end(), value.begin(), value.end());
    offset_ += static_cast<int>(value.size());
}

// Two int32 values take 4 + 2 * 4 = 12 bytes. An empty span writes just the count 0, which
// ReadArray takes as no value rather than an empty vector.
template <class V>
void BinarySerializer::WriteArray(std::span<const V> values) {
    Serialize(static_cast<std::int32_t>(values.size()));
    for (const V& item : values) {
        if constexpr (std::is_same_v<V, std::string>)
            Serialize(std::string_view(item));
        else
            Serialize(item);
    }
}

void BinarySerializer::Serialize(std::span<const std::int32_t> values) {
    WriteArray(values);
}

void BinarySerializer::Serialize(std::span<const std::int64_t> values) {
    WriteArray(values);
}

void BinarySerializer::Serialize(std::span<const float> values) {
    WriteArray(values);
}

void BinarySerializer::Serialize(std::span<const double> values) {
    WriteArray(values);
}

void BinarySerializer::Serialize(std::span<const std::string> values) {
    WriteArray(values);
}

// Needs write mode, where each write moves offset_ by the bytes it appends, so the range covers
// the whole of ms.
std::vector<std::uint8_t> BinarySerializer::GetBuffer() const {
    return std::vector<std::uint8_t>(ms.begin(), ms.begin() + offset_);
}

}  // namespace quell
