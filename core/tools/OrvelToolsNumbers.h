#pragma once

#include <array>
#include <cstdint>
#include <functional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include <glm/vec3.hpp>

#include "engine/object/Color.h"

namespace quell {

// The scalar side of the framework's toolbox (beside OrvelTools): clamping and remapping, tolerant
// comparison, bit and mask operations, byte conversions, hexadecimal colours, Unix stamps, the
// Hilbert curve, cache-busting request addresses and diagnostic timers. Main thread only.
class OrvelToolsNumbers {
public:
    // The letters a to z, then A to Z.
    static constexpr std::array<char, 52> ch = {
        'a', 'b', 'c', 'd', 'e', 'f', 'g', 'h', 'i', 'j', 'k', 'l', 'm', 'n', 'o', 'p', 'q', 'r',
        's', 't', 'u', 'v', 'w', 'x', 'y', 'z', 'A', 'B', 'C', 'D', 'E', 'F', 'G', 'H', 'I', 'J',
        'K', 'L', 'M', 'N', 'O', 'P', 'Q', 'R', 'S', 'T', 'U', 'V', 'W', 'X', 'Y', 'Z'};
    static inline std::vector<int> seed;
    static inline int id = 0;

    enum class BitOperation : std::int32_t { Set0 = 0, Set1 = 1 };

    class SwTimer;  // core/tools/SwTimer.h

    // ---- scalars

    // The upper bound is tested first, so an empty range gives maxValue.
    template <class T>
    static T Clamp(T cur, T minValue, T maxValue) {
        if (cur > maxValue) return maxValue;
        if (cur < minValue) return minValue;
        return cur;
    }
    static float Remap(float value, float inMin, float inMax, float outMin, float outMax);
    static float Remap01(float value, float inMin, float inMax);
    // Halves to even.
    static int RemapRoundToInt(float value, float inMin, float inMax, int outMin, int outMax);
    static bool Approximately(float a, float b, float error = 1e-8f);
    // Compares the sums of the components (x + z only with onlyXZ), not the vectors.
    static bool Approximately(glm::vec3 a, glm::vec3 b, float error = 1e-8f, bool onlyXZ = false);

    // ---- bits: indices use their low 5 bits

    static int GetBit(std::uint8_t b, int index);
    static std::uint8_t SetBit(std::uint8_t b, int index, int value);
    static std::uint8_t ReverseValue(std::uint8_t b);
    static std::uint8_t ReverseBit(std::uint8_t b, int index);
    static bool LayerMaskContain(int oriLayer, int layerMaskIndex);
    static bool LayerMaskContain_Mask(int oriLayer, int layerMask);
    // A mask passed as a variable is changed in place; a constant or a copy gives the changed
    // mask back. Operations other than Set0 and Set1 change nothing.
    static void LayerMaskSet(int& oriLayer, BitOperation oper, int layerMaskIndex);
    static int LayerMaskSet(const int& oriLayer, BitOperation oper, int layerMaskIndex);
    static void LayerMaskSet(int& oriLayer, BitOperation oper, std::span<const int> layerMaskIndex);
    static int LayerMaskSet(const int& oriLayer, BitOperation oper, std::span<const int> layerMaskIndex);
    // The bit's value in place, not 0 or 1.
    static int LayerMaskGet(int oriLayer, int layerMaskIndex);
    // Most significant byte first.
    static std::array<std::uint8_t, 4> ToByteArray(int n);
    // Least significant byte first; -1 unless there are exactly four bytes.
    static int ToInt(std::span<const std::uint8_t> bArr);

    // ---- colours, time, web

    // RRGGBB or RRGGBBAA; the clear colour for a wrong length (logged), a pair that is no hex
    // number counts as 0 (logged).
    static engine::Color FromHexRGBA(std::string_view hexStr);
    // AARRGGBB; std::out_of_range for a text shorter than 2.
    static engine::Color FromHexARGB(std::string_view hexStr);
    // Unix time of the current wall clock in whole seconds (halves to even) or milliseconds.
    static std::int64_t GetTimeStamp(bool bflag = true);
    // The address with a fresh random query parameter, so no cache answers the request.
    static std::string GetWWW(std::string_view url);

    // ---- the Hilbert curve over a square of side `size` (a power of two)

    static int xy2d(int size, int x, int y);
    static void d2xy(int size, int d, int& x, int& y);
    static void rot(int n, int& x, int& y, int rx, int ry);

    // ---- timing

    // Runs `oper` again and again for `ms` milliseconds and logs `log` with the count as an error.
    static void SwTimerTester(const std::function<void()>& oper,
                              std::string_view log = "OperTimes:", int ms = 1000);
};

}  // namespace quell

#include "core/tools/SwTimer.h"
