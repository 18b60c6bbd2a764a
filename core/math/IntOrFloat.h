#pragma once

#include <bit>
#include <cstdint>

namespace quell {

// 32 bits seen as a signed integer, an unsigned integer or a float. Reading one view after
// writing another reinterprets the bits.
class IntOrFloat {
public:
    IntOrFloat() = default;
    explicit IntOrFloat(std::int32_t _i) : bits_(static_cast<std::uint32_t>(_i)) {}
    explicit IntOrFloat(float _f) : bits_(std::bit_cast<std::uint32_t>(_f)) {}

    std::int32_t i() const { return static_cast<std::int32_t>(bits_); }
    std::uint32_t u() const { return bits_; }
    float f() const { return std::bit_cast<float>(bits_); }

    void SetI(std::int32_t value) { bits_ = static_cast<std::uint32_t>(value); }
    void SetU(std::uint32_t value) { bits_ = value; }
    void SetF(float value) { bits_ = std::bit_cast<std::uint32_t>(value); }

private:
    std::uint32_t bits_ = 0;
};

}  // namespace quell
