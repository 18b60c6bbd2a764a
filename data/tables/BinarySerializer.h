#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include <glm/vec3.hpp>

namespace quell {

// Little-endian reader and writer of the binary table form. Texts are an int byte count and that
// many UTF-8 bytes; arrays are an int element count and the elements. A read that would run past
// the end of the buffer reads nothing, leaves the offset where it was and returns false, so a
// truncated or corrupted buffer never reads outside its bytes.
class BinarySerializer {
public:
    BinarySerializer();                                           // write mode, empty
    explicit BinarySerializer(std::vector<std::uint8_t> buffer);  // read mode, offset 0

    // True when there is nothing to read or every byte has been read.
    bool Finish() const;
    // Read position, or the number of bytes written.
    int offset() const { return offset_; }

    bool Deserialize(bool& value);
    bool Deserialize(std::uint8_t& value);
    bool Deserialize(std::int16_t& value);
    bool Deserialize(std::uint16_t& value);
    bool Deserialize(std::int32_t& value);
    bool Deserialize(std::uint32_t& value);
    bool Deserialize(std::int64_t& value);
    bool Deserialize(std::uint64_t& value);
    bool Deserialize(float& value);
    bool Deserialize(double& value);
    bool Deserialize(glm::vec3& value);
    // A count below 1 leaves the value unset. In a text, backslash-n becomes a line break.
    bool Deserialize(std::optional<std::string>& value);
    bool Deserialize(std::optional<std::vector<std::int32_t>>& value);
    bool Deserialize(std::optional<std::vector<std::int64_t>>& value);
    bool Deserialize(std::optional<std::vector<float>>& value);
    bool Deserialize(std::optional<std::vector<double>>& value);
    bool Deserialize(std::optional<std::vector<std::string>>& value);

    void Serialize(bool value);
    void Serialize(std::int32_t value);
    void Serialize(std::int64_t value);
    void Serialize(float value);
    void Serialize(double value);
    void Serialize(const glm::vec3& value);
    void Serialize(std::string_view value);  // an empty text writes the count 0 and no bytes
    void Serialize(const char* value) { Serialize(std::string_view(value)); }  // not the bool overload
    // An absent or empty array writes the count 0.
    void Serialize(std::span<const std::int32_t> values);
    void Serialize(std::span<const std::int64_t> values);
    void Serialize(std::span<const float> values);
    void Serialize(std::span<const double> values);
    void Serialize(std::span<const std::string> values);

    // A copy of the bytes written so far.
    std::vector<std::uint8_t> GetBuffer() const;

private:
    template <class U>
    bool ReadUnsigned(U& value);
    template <class U>
    void WriteUnsigned(U value);
    template <class V>
    bool ReadArray(std::optional<std::vector<V>>& value);
    template <class V>
    void WriteArray(std::span<const V> values);
    bool Has(std::size_t bytes) const;

    std::optional<std::vector<std::uint8_t>> buffer;  // read mode
    int offset_ = 0;
    std::vector<std::uint8_t> ms;  // write mode
};

}  // namespace quell
