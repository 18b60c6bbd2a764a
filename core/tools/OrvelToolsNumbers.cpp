/*
 * Static helpers for clamped remapping, tolerant comparison, bit masks, colour parsing, time
 * stamps, Hilbert indexing and repeat-run counting, none of which keeps state between calls here.
 * Single-bit work goes through BitOf, and the layer edits share ApplyMask. Remapping clamps before
 * it scales, and the integer form ends in RoundHalfEven. ARGB colours are reordered and handed to
 * FromHexRGBA, while xy2d and d2xy invert each other with the help of rot.
 */
#include "core/tools/OrvelToolsNumbers.h"

#include <chrono>
#include <cmath>
#include <limits>
#include <optional>
#include <stdexcept>
#include <utility>

#include <fmt/core.h>

#include "core/random/SharedRandom.h"
#include "engine/app/Clocks.h"
#include "engine/object/Log.h"

namespace quell {

namespace {

// Keeping the low 5 bits holds the shift below the 32-bit width, past which it would be undefined:
// 33 selects bit 1 and -1 selects bit 31.
std::uint32_t BitOf(int index) {
    return 1u << (static_cast<unsigned>(index) & 31u);
}

int RoundHalfEven(double v) {
    const double r = std::nearbyint(v);
    // The negated comparison also catches NaN, which becomes the smallest int; casting NaN or an
    // out-of-range double would be undefined.
    if (!(r >= static_cast<double>(std::numeric_limits<int>::min()))) return std::numeric_limits<int>::min();
    if (r > static_cast<double>(std::numeric_limits<int>::max())) return std::numeric_limits<int>::max();
    return static_cast<int>(r);
}

std::string_view Trim(std::string_view text) {
    constexpr std::string_view kSpace = " \t\n\v\f\r";
    const std::size_t first = text.find_first_not_of(kSpace);
    if (first == std::string_view::npos) return {};
    return text.substr(first, text.find_last_not_of(kSpace) - first + 1);
}

std::optional<int> HexDigit(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    return std::nullopt;
}

int ApplyMask(int oriLayer, OrvelToolsNumbers::BitOperation oper, int index) {
    const auto mask = static_cast<std::uint32_t>(oriLayer);
    switch (oper) {
        case OrvelToolsNumbers::BitOperation::Set0:
            return static_cast<int>(mask & ~BitOf(index));
        case OrvelToolsNumbers::BitOperation::Set1:
            return static_cast<int>(mask | BitOf(index));
    }
    // Reached for a value outside the enum, which leaves the mask as it was.
    return oriLayer;
}

}  // namespace

// ---- scalars

float OrvelToolsNumbers::Remap(float value, float inMin, float inMax, float outMin, float outMax) {
    // Clamping first keeps the result inside the output range: 15 on 0..10 mapped to 100..200
    // becomes 10, then 200. inMin must lie below inMax, since equal bounds give 0/0; outMin may
    // exceed outMax for a falling range.
    const float v = Clamp(value, inMin, inMax);
    return (outMax - outMin) * ((v - inMin) / (inMax - inMin)) + outMin;
}

float OrvelToolsNumbers::Remap01(float value, float inMin, float inMax) {
    const float v = Clamp(value, inMin, inMax);
    return (v - inMin) / (inMax - inMin);
}

int OrvelToolsNumbers::RemapRoundToInt(float value, float inMin, float inMax, int outMin, int outMax) {
    return RoundHalfEven(Remap(value, inMin, inMax, static_cast<float>(outMin), static_cast<float>(outMax)));
}

bool OrvelToolsNumbers::Approximately(float a, float b, float error) {
    // The exact test comes first so that equal infinities match. The other two are strict, so a
    // gap of exactly error does not count as close.
    return a == b || (a > b && b > a - error) || (a < b && b < a + error);
}

bool OrvelToolsNumbers::Approximately(glm::vec3 a, glm::vec3 b, float error, bool onlyXZ) {
    const float sumA = onlyXZ ? a.x + a.z : a.x + a.y + a.z;
    const float sumB = onlyXZ ? b.x + b.z : b.x + b.y + b.z;
    return Approximately(sumA, sumB, error);
}

// ---- bits

int OrvelToolsNumbers::GetBit(std::uint8_t b, int index) {
    // A byte has no bits 8 to 31, so those indices read as 0.
    return (b & BitOf(index)) != 0 ? 1 : 0;
}

std::uint8_t OrvelToolsNumbers::SetBit(std::uint8_t b, int index, int value) {
    const std::uint32_t bits = value != 0 ? (b | BitOf(index)) : (b & ~BitOf(index));
    return static_cast<std::uint8_t>(bits & 0xFFu);
}

std::uint8_t OrvelToolsNumbers::ReverseValue(std::uint8_t b) {
    // A logical not of the whole byte rather than a bitwise one: 5 gives 0, and only 0 gives 1.
    return b == 0 ? 1 : 0;
}

std::uint8_t OrvelToolsNumbers::ReverseBit(std::uint8_t b, int index) {
    return static_cast<std::uint8_t>((b ^ BitOf(index)) & 0xFFu);
}

bool OrvelToolsNumbers::LayerMaskContain(int oriLayer, int layerMaskIndex) {
    return (static_cast<std::uint32_t>(oriLayer) & BitOf(layerMaskIndex)) != 0;
}

bool OrvelToolsNumbers::LayerMaskContain_Mask(int oriLayer, int layerMask) {
    return (oriLayer & layerMask) != 0;
}

void OrvelToolsNumbers::LayerMaskSet(int& oriLayer, BitOperation oper, int layerMaskIndex) {
    oriLayer = ApplyMask(oriLayer, oper, layerMaskIndex);
}

int OrvelToolsNumbers::LayerMaskSet(const int& oriLayer, BitOperation oper, int layerMaskIndex) {
    return ApplyMask(oriLayer, oper, layerMaskIndex);
}

void OrvelToolsNumbers::LayerMaskSet(int& oriLayer, BitOperation oper, std::span<const int> layerMaskIndex) {
    for (int index : layerMaskIndex) oriLayer = ApplyMask(oriLayer, oper, index);
}

int OrvelToolsNumbers::LayerMaskSet(const int& oriLayer, BitOperation oper,
                                    std::span<const int> layerMaskIndex) {
    int mask = oriLayer;
    for (int index : layerMaskIndex) mask = ApplyMask(mask, oper, index);
    return mask;
}

int OrvelToolsNumbers::LayerMaskGet(int oriLayer, int layerMaskIndex) {
    // Bit 3 gives 8, and bit 31 gives a negative number, so test the result against 0 with !=
    // rather than >.
    return static_cast<int>(static_cast<std::uint32_t>(oriLayer) & BitOf(layerMaskIndex));
}

std::array<std::uint8_t, 4> OrvelToolsNumbers::ToByteArray(int n) {
    const auto u = static_cast<std::uint32_t>(n);
    // 0x01020304 becomes {1, 2, 3, 4}; ToInt reads its bytes in the opposite order.
    return {static_cast<std::uint8_t>(u >> 24), static_cast<std::uint8_t>(u >> 16),
            static_cast<std::uint8_t>(u >> 8), static_cast<std::uint8_t>(u)};
}

int OrvelToolsNumbers::ToInt(std::span<const std::uint8_t> bArr) {
    // Four 0xFF bytes also give -1, so callers who must tell the two apart check the size
    // themselves.
    if (bArr.size() != 4) return -1;
    const std::uint32_t u = bArr[0] | (static_cast<std::uint32_t>(bArr[1]) << 8) |
                            (static_cast<std::uint32_t>(bArr[2]) << 16) |
                            (static_cast<std::uint32_t>(bArr[3]) << 24);
    return static_cast<int>(u);
}

// ---- colours, time, web

engine::Color OrvelToolsNumbers::FromHexRGBA(std::string_view hexStr) {
    // Tested before trimming, so an empty text is clear without a log entry, while one of blanks
    // only is logged with length 0.
    if (hexStr.empty()) return engine::Color::Clear();
    hexStr = Trim(hexStr);
    if (hexStr.size() != 6 && hexStr.size() != 8) {
        engine::Log::Write(engine::LogLevel::Error, fmt::format("输入长度错误:{}", hexStr.size()));
        return engine::Color::Clear();
    }
    // Alpha starts at 1, so a six-digit colour, whose loop fills three channels, is opaque.
    std::array<float, 4> channels = {0, 0, 0, 1};
    for (std::size_t i = 0; i < hexStr.size() / 2; ++i) {
        const std::string_view pair = hexStr.substr(i * 2, 2);
        const std::optional<int> high = HexDigit(pair[0]), low = HexDigit(pair[1]);
        int value = 0;
        // One bad digit zeroes its whole channel, and the remaining pairs are still read.
        if (high && low)
            value = *high * 16 + *low;
        else
            engine::Log::Write(engine::LogLevel::Error, fmt::format("转换错误:{}", pair));
        channels[i] = static_cast<float>(value) / 255.0f;
    }
    return {channels[0], channels[1], channels[2], channels[3]};
}

engine::Color OrvelToolsNumbers::FromHexARGB(std::string_view hexStr) {
    // Trimmed here as well, because leading blanks would otherwise be taken for the alpha pair.
    hexStr = Trim(hexStr);
    if (hexStr.size() < 2) throw std::out_of_range("FromHexARGB: a colour needs at least two characters");
    // The alpha pair moves to the end: 80FF0000 becomes FF000080.
    std::string rgba(hexStr.substr(2));
    rgba += hexStr.substr(0, 2);
    return FromHexRGBA(rgba);
}

std::int64_t OrvelToolsNumbers::GetTimeStamp(bool bflag) {
    const std::int64_t millis = engine::IWallClock::Current().UnixMillis();
    if (!bflag) return millis;
    // Whole seconds, halves to even; floor division keeps stamps before 1970 right.
    std::int64_t seconds = millis / 1000;
    std::int64_t rest = millis % 1000;
    // Division truncates toward zero, so a negative rest borrows a second: -1500 splits into -1
    // and -500, then -2 and 500.
    if (rest < 0) {
        rest += 1000;
        --seconds;
    }
    // A half goes up only from an odd second: 1500 gives 2, and 2500 also gives 2.
    if (rest > 500 || (rest == 500 && seconds % 2 != 0)) ++seconds;
    return seconds;
}

std::string OrvelToolsNumbers::GetWWW(std::string_view url) {
    IRandom& random = SharedRandom::Get();
    std::string out(url);
    // An address that already has a query is extended with &, otherwise ? starts one. The added
    // name is the letter a plus three random letters.
    out += url.find('?') != std::string_view::npos ? '&' : '?';
    out += 'a';
    for (int i = 0; i < 3; ++i)
        out += ch[static_cast<std::size_t>(random.Range(0, static_cast<int>(ch.size())))];
    out += '=';
    out += std::to_string(random.Range(0, std::numeric_limits<int>::max()));
    return out;
}

// ---- the Hilbert curve

int OrvelToolsNumbers::xy2d(int size, int x, int y) {
    // size must be a power of two; sides up to 32768 keep the index within int.
    int d = 0;
    while (size > 1) {
        size /= 2;
        const int rx = (x & size) > 0 ? 1 : 0;
        const int ry = (y & size) > 0 ? 1 : 0;
        // Each of the size * size cells in a quadrant counts, with quadrants (rx, ry) visited in
        // the order (0,0), (0,1), (1,1), (1,0). For size 4, (3, 0) adds 4 * 3, then 1 * 3, giving
        // 15.
        d += size * size * ((3 * rx) ^ ry);
        // The coordinates keep their higher bits and can turn negative here, which is harmless
        // because later rounds test lower bits only.
        rot(size, x, y, rx, ry);
    }
    return d;
}

void OrvelToolsNumbers::d2xy(int size, int d, int& x, int& y) {
    x = y = 0;
    int t = d;
    // Works from the smallest square up, taking two bits of d per round. The part built so far is
    // rotated before the quadrant offset is added, as rot expects coordinates below s. For size 4,
    // 15 leads through (1, 0) to (3, 0).
    for (int s = 1; s < size; s *= 2) {
        const int rx = 1 & (t / 2);
        const int ry = 1 & (t ^ rx);
        rot(s, x, y, rx, ry);
        x += s * rx;
        y += s * ry;
        t /= 4;
    }
}

// Turns a quadrant so that the curve's pieces join end to end. Only the two quadrants with ry 0
// change: both swap the axes, and the one with rx 1 is mirrored first.
void OrvelToolsNumbers::rot(int n, int& x, int& y, int rx, int ry) {
    if (ry != 0) return;
    if (rx == 1) {
        x = n - 1 - x;
        y = n - 1 - y;
    }
    std::swap(x, y);
}

// ---- timing

void OrvelToolsNumbers::SwTimerTester(const std::function<void()>& oper, std::string_view log, int ms) {
    const auto start = std::chrono::steady_clock::now();
    const auto budget = std::chrono::milliseconds(ms);
    long long count = 0;
    // The clock is read between runs, so a slow oper can overrun the budget, and a budget of 0 or
    // less runs it not at all. The caller is blocked meanwhile.
    while (std::chrono::steady_clock::now() - start < budget) {
        oper();
        ++count;
    }
    engine::Log::Write(engine::LogLevel::Error, fmt::format("{}{}", log, count));
}

}  // namespace quell
